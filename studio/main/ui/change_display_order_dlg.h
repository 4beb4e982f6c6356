// "Change Display Order": the order in which a selection screen offers its children.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"

class QListWidget;
class QPushButton;

class TChangeDisplayOrderDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TChangeDisplayOrderDlg(QWidget* parent = nullptr);
    // The selection screen whose children are ordered.
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    void ButtonUpClick();
    void ButtonDownClick();
    // Writes the order and switches the screen's sorting off, in one save each; then closes.
    void ButtonSaveClick();
    const std::vector<std::string>& Entries() const { return entries_; }
    // The text an entry is shown with: the part before ".LIST.CFG", else the name before its first ".".
    static std::string EntryLabel(const std::string& file);

    QListWidget* ListBoxOrder = nullptr;
    QPushButton* ButtonUp = nullptr;
    QPushButton* ButtonDown = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    void Refill(int selected);
    std::string config_path_;
    std::string list_path_;
    std::vector<std::string> entries_;
};
