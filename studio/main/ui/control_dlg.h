// "Nivora Keys Manager": writes the front end's key file, by a guided capture of all 18 keys ("Old
// method") or one row at a time in a grid of the existing file ("New method").
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/key_file.h"
#include "studio/main/ui/studio_services.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TPressKeyDlg;

class TControlDlg : public QDialog {
    Q_OBJECT
  public:
    TControlDlg(nivora::studio::Prompts& prompts, nivora::studio::DialogRunner run_dialog, QWidget* parent = nullptr);

    std::string AppDir;

    void FormShow();
    // Old method.
    void Button1Click();  // Start
    void Button2Click();  // Save and close
    // New method.
    void ValueListEditor1Click();
    void ValueListEditor1DblClick();
    void ButtonClearClick();
    void Button4Click();  // Save and Close

    // The rows as the grid holds them.
    std::vector<nivora::studio::KeyRow> GridRows() const;
    const nivora::studio::KeyCapture& Capture() const { return capture_; }

    QTabWidget* PageControl = nullptr;
    QWidget* OldPage = nullptr;
    QWidget* NewPage = nullptr;
    QLabel* LabelPrompt = nullptr;
    QLabel* LabelPush = nullptr;
    QGroupBox* GroupFunction = nullptr;
    QLabel* LabelDescription = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTableWidget* ValueListEditor1 = nullptr;
    QLabel* LabelFunctionText = nullptr;
    QLabel* LabelHint = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    TPressKeyDlg* PressKeyDlg = nullptr;
    std::string FunctionText;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // While the capture runs every key of the application answers the prompt, so that no button or
    // page takes Return, Space or the arrows.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowPrompt();
    void StopListening();
    nivora::studio::Prompts& prompts_;
    nivora::studio::DialogRunner run_dialog_;
    nivora::studio::KeyCapture capture_;
    bool listening_ = false;
};
