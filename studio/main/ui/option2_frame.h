// "Display options" of a screen's options: the emulator's loading screen, the missing-marquee text
// and the automatic rotation; "Vertical Game List" opens the front end's list of vertical games.
#pragma once

#include "studio/main/ui/field_frame.h"

class TOption2Frame : public TFieldFrame {
    Q_OBJECT
  public:
    TOption2Frame(nivora::studio::StudioServices& services, std::string app_dir, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void LoadingScreenBrowseClick();
    void FontClick();
    void VerticalGameListClick();

    QPushButton* ButtonVerticalList = nullptr;

  private:
    std::string app_dir_;
};
