// "Global Options" of the project's global settings: the exit code, shutdown, the start-up command
// and video, sounds, the run log and the ROM folder time test. The exit code is shown masked and
// stored hashed: only a newly defined code is hashed, a loaded one is written back as it stands.
#pragma once

#include "studio/main/rules/global_pages.h"
#include "studio/main/ui/field_frame.h"

class TPasswordDlg;

class Toption3Frame : public TFieldFrame {
    Q_OBJECT
  public:
    Toption3Frame(nivora::studio::StudioServices& services, TPasswordDlg& capture, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void SaveToConfig() override;
    void DefineClick();
    void IntroBrowseClick();

    QLineEdit* EditPassword = nullptr;
    QPushButton* ButtonDefine = nullptr;

  private:
    TPasswordDlg& capture_;
    nivora::studio::ExitCode code_;
};
