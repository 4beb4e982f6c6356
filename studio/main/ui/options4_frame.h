// "Smart Text" of a screen's options: the smart game title, its offset and its own font.
#pragma once

#include "studio/main/ui/field_frame.h"

class TOptions4Frame : public TFieldFrame {
    Q_OBJECT
  public:
    explicit TOptions4Frame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void FontClick();
};
