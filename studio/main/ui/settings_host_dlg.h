// What the three setting hosts share: the file is read once when the dialog is set up (a missing
// file reads as empty and is not created), every page fills its controls from the one line list,
// and OK lets every page write back, in the host's order, then saves the list once, atomically.
// A save that fails shows its message and keeps the dialog open with the edits; Cancel writes nothing.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/config_file.h"
#include "studio/main/ui/studio_services.h"

class QPushButton;
class QVBoxLayout;
class TNivoraWizardFrame;

class TSettingsHostDlg : public QDialog {
    Q_OBJECT
  public:
    TSettingsHostDlg(nivora::studio::StudioServices& services, const char* caption, QWidget* parent = nullptr);

    // Reads PATH into a new list and hands it to every page; with LOAD, the pages fill their controls.
    void LoadPages(const std::string& path, bool load);
    void ButtonOkClick();

    std::string ConfigFileName;
    nivora::studio::ConfigFile ConfigStrings;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  protected:
    // The pages in their loading and saving order.
    std::vector<TNivoraWizardFrame*> order_;
    QVBoxLayout* Body() const { return body_; }
    nivora::studio::StudioServices& services_;

  private:
    QVBoxLayout* body_ = nullptr;
};
