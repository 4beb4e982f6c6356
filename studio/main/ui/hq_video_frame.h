// "HQVideo " of a screen's options: high-quality videos of the snapshot and custom zones.
#pragma once

#include "studio/main/ui/field_frame.h"

class THQVideoFrame : public TFieldFrame {
    Q_OBJECT
  public:
    explicit THQVideoFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
};
