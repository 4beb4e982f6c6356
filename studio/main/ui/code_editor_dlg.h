// "Plugin Code Editor": a plug-in's source, read-only until "Edit Mode".
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/rules/prompts.h"

class QPlainTextEdit;
class QPushButton;

class TCodeEditorDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TCodeEditorDlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    // Set SourceFile first: this reloads the text from it and returns to read-only mode, dropping
    // unsaved edits.
    void FormShow();
    void btEditClick();
    void btSaveClick();

    // Read by FormShow and written by btSaveClick, so it must not change between the two.
    std::string SourceFile;
    QPlainTextEdit* MemoCode = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;

  private:
    void SetColours(bool editable);
    nivora::studio::Prompts& prompts_;
};
