// "Auto External Command" of a screen's options: programs run before a game, after it and
// before another configuration loads.
#pragma once

#include "studio/main/ui/field_frame.h"

class TAutomaticCommandFrame : public TFieldFrame {
    Q_OBJECT
  public:
    explicit TAutomaticCommandFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
};
