// "User External Command" of a screen's options: the programs of the three custom keys.
#pragma once

#include "studio/main/ui/field_frame.h"

class TUserCommandFrame : public TFieldFrame {
    Q_OBJECT
  public:
    explicit TUserCommandFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
};
