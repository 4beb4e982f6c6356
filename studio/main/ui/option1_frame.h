// "Miscellaneous" of a screen's options: list, favourites, music and mirror switches.
#pragma once

#include "studio/main/ui/field_frame.h"

class TOption1Frame : public TFieldFrame {
    Q_OBJECT
  public:
    explicit TOption1Frame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
};
