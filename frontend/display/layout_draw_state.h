// The fixed-key layout's drawing state: the eleven layer globals and eleven shown flags that the
// main screen paint reads, and ApplyFixedLayoutSettings, which fills them from the layout members
// and hands the list opacities to the active list widget.
#pragma once

#include <cstdint>

struct CLayoutFileFields;

// Layers and shown flags of the fixed layout's elements; they live for the whole run.
extern std::int32_t g_nLayoutLayer;
extern std::int32_t g_nListTxtLayer;
extern std::int32_t g_nInfoLayer;
extern std::int32_t g_nListLayer;
extern std::int32_t g_nSnapLayer;
extern std::int32_t g_nMarqueeLayer;
extern std::int32_t g_nCustom1Layer;
extern std::int32_t g_nCustom2Layer;
extern std::int32_t g_nCustom3Layer;
extern std::int32_t g_nCustom4Layer;
extern std::int32_t g_nCustom0Layer;
extern bool g_bShowBackground;
extern bool g_bShowListTxt;
extern bool g_bShowInfo;
extern bool g_bShowList;
extern bool g_bShowSnap;
extern bool g_bShowMarquee;
extern bool g_bShowCustom1;
extern bool g_bShowCustom2;
extern bool g_bShowCustom3;
extern bool g_bShowCustom4;
extern bool g_bShowCustom0;

// The two game-list widgets as ApplyFixedLayoutSettings sees them (the text list g_GameTextList
// and the picture list g_MarqueeList with their mode flags).
class ILayoutListWidgets {
public:
    virtual ~ILayoutListWidgets() = default;
    virtual bool IsTextListMode() const = 0;     // g_bTextListMode
    virtual bool IsMarqueeListMode() const = 0;  // g_bMarqueeListMode
    // Opacity and selection opacity (255 opaque) for the list's next drawing.
    virtual void SetTextListAlphas(std::int32_t alpha, std::int32_t selection_alpha) = 0;
    virtual void SetMarqueeListAlphas(std::int32_t alpha, std::int32_t selection_alpha) = 0;
};

struct FixedLayoutDrawState {
    std::int32_t layout_layer = 0, list_txt_layer = 0, info_layer = 0, list_layer = 0, snap_layer = 0,
                 marquee_layer = 0, custom1_layer = 0, custom2_layer = 0, custom3_layer = 0, custom4_layer = 0,
                 custom0_layer = 0;
    bool show_background = false, show_list_txt = false, show_info = false, show_list = false, show_snap = false,
         show_marquee = false, show_custom1 = false, show_custom2 = false, show_custom3 = false,
         show_custom4 = false, show_custom0 = false;
    friend bool operator==(const FixedLayoutDrawState&, const FixedLayoutDrawState&) = default;
};

// The drawing state that LAYOUT's settings give: layers copied (the layout picture's from
// LAYOUT_LAYER, never BACKGROUND_LAYER), each flag on only when its *_VISIBLE text is exactly "YES".
FixedLayoutDrawState ComputeFixedLayoutDrawState(const CLayoutFileFields& layout);

// Stores ComputeFixedLayoutDrawState into the globals above, then gives the active list widget(s)
// their opacities (LISTTXT_ALPHA and LISTTXT_SELECTION_ALPHA, LIST_ALPHA and LIST_SELECTION_ALPHA).
// LISTS may be null (no widget yet).
void ApplyFixedLayoutSettings(const CLayoutFileFields& layout, ILayoutListWidgets* lists);

// The state now held by the globals.
FixedLayoutDrawState CurrentFixedLayoutDrawState();
