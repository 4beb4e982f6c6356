// "Plugin's config": the parameters of one plug-in, with help for key codes, folders and files.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/plugin_attach.h"
#include "studio/main/ui/studio_services.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TPlugCfgDlg : public QDialog {
    Q_OBJECT
  public:
    TPlugCfgDlg(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers, QWidget* parent = nullptr);
    void FormShow();
    void PlugCfgListSelectCell(int row);
    void btChangeKeyCodeClick();
    void btChangeDirectoryClick();
    void btSelectFileClick();
    void btSavePlugParamClick();
    std::vector<nivora::studio::ParamRow> Rows() const;

    std::string ParamFile;
    bool WaitingForKey = false;
    // Starts at -1, which matches no table row, since rows count from 0.
    int CurrentRow = -1;
    std::string FileFilter;
    // This pointer and the other widget pointers start null. The class declares no destructor that
    // frees them; Qt deletes child widgets together with their parent.
    QTableWidget* PlugCfgList = nullptr;
    QPushButton* btSavePlugParam = nullptr;
    QPushButton* btplugparamclose = nullptr;
    QPushButton* btChangeKeyCode = nullptr;
    QPushButton* btChangeDirectory = nullptr;
    QPushButton* btSelectFile = nullptr;
    QLabel* LabelPressKey = nullptr;

  protected:
    // Replaces QDialog's own key handling, in which Escape rejects the dialog and Return presses
    // the default button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Arm(bool armed);
    void SetValue(const std::string& value);
    // Held by reference, as is pickers_, so both objects must outlive the dialog.
    nivora::studio::Prompts& prompts_;
    nivora::studio::Pickers& pickers_;
};
