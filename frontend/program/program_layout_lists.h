// The running program's list widgets as the layout loaders set them up: the game text list and
// the picture list take their geometry, pictures, fonts and opacities from the layout.
#pragma once

#include "frontend/core/layout_loading.h"

class CProgramLayoutLists : public ILayoutListSetup {
public:
    void SetUpFixedPictureList() override;
    void SetUpFixedTextList() override;
    void SetUpItemTextList(const CLayoutItem& item) override;
    void SetUpItemPictureList(const CLayoutItem& item) override;
    void FillWidgetFromGameList() override;
    void PrepareMarqueeRows(const std::string& folder, const std::string& missing_picture) override;
};
