/*
 * Carries the fixed layout's layers and shown flags from the layout members to the globals.
 * ComputeFixedLayoutDrawState builds a snapshot without touching the globals,
 * ApplyFixedLayoutSettings stores that snapshot in them, and CurrentFixedLayoutDrawState reads
 * them back into the same struct. A new element therefore needs a global, a struct field and a
 * line in each of the three functions, or the snapshots and the globals stop matching.
 */
#include "frontend/display/layout_draw_state.h"

#include "frontend/display/layout_fields.h"

// Until the first ApplyFixedLayoutSettings every layer is 0 and every element counts as hidden.
std::int32_t g_nLayoutLayer = 0;
std::int32_t g_nListTxtLayer = 0;
std::int32_t g_nInfoLayer = 0;
std::int32_t g_nListLayer = 0;
std::int32_t g_nSnapLayer = 0;
std::int32_t g_nMarqueeLayer = 0;
std::int32_t g_nCustom1Layer = 0;
std::int32_t g_nCustom2Layer = 0;
std::int32_t g_nCustom3Layer = 0;
std::int32_t g_nCustom4Layer = 0;
std::int32_t g_nCustom0Layer = 0;
bool g_bShowBackground = false;
bool g_bShowListTxt = false;
bool g_bShowInfo = false;
bool g_bShowList = false;
bool g_bShowSnap = false;
bool g_bShowMarquee = false;
bool g_bShowCustom1 = false;
bool g_bShowCustom2 = false;
bool g_bShowCustom3 = false;
bool g_bShowCustom4 = false;
bool g_bShowCustom0 = false;

FixedLayoutDrawState ComputeFixedLayoutDrawState(const CLayoutFileFields& f) {
    // The comparison is exact, so "yes", "Yes" and an empty text all mean hidden, unlike
    // LoopsMusic, which also accepts "yes".
    auto on = [](const std::string& visible) { return visible == "YES"; };
    FixedLayoutDrawState s;
    s.layout_layer = f.m_nLayoutLayer;
    s.list_txt_layer = f.m_nListTxtLayer;
    s.info_layer = f.m_nInfoLayer;
    s.list_layer = f.m_nListLayer;
    s.snap_layer = f.m_nSnapLayer;
    s.marquee_layer = f.m_nMarqueeLayer;
    s.custom1_layer = f.m_nCustom1Layer;
    s.custom2_layer = f.m_nCustom2Layer;
    s.custom3_layer = f.m_nCustom3Layer;
    s.custom4_layer = f.m_nCustom4Layer;
    s.custom0_layer = f.m_nCustom0Layer;
    s.show_background = on(f.m_bBackgroundVisible);
    s.show_list_txt = on(f.m_bListTxtVisible);
    s.show_info = on(f.m_bInfoVisible);
    s.show_list = on(f.m_bListVisible);
    s.show_snap = on(f.m_bSnapVisible);
    s.show_marquee = on(f.m_bMarqueeVisible);
    s.show_custom1 = on(f.m_bCustom1Visible);
    s.show_custom2 = on(f.m_bCustom2Visible);
    s.show_custom3 = on(f.m_bCustom3Visible);
    s.show_custom4 = on(f.m_bCustom4Visible);
    s.show_custom0 = on(f.m_bCustom0Visible);
    return s;
}

void ApplyFixedLayoutSettings(const CLayoutFileFields& layout, ILayoutListWidgets* lists) {
    const FixedLayoutDrawState s = ComputeFixedLayoutDrawState(layout);
    g_nLayoutLayer = s.layout_layer;
    g_nListTxtLayer = s.list_txt_layer;
    g_nInfoLayer = s.info_layer;
    g_nListLayer = s.list_layer;
    g_nSnapLayer = s.snap_layer;
    g_nMarqueeLayer = s.marquee_layer;
    g_nCustom1Layer = s.custom1_layer;
    g_nCustom2Layer = s.custom2_layer;
    g_nCustom3Layer = s.custom3_layer;
    g_nCustom4Layer = s.custom4_layer;
    g_nCustom0Layer = s.custom0_layer;
    g_bShowBackground = s.show_background;
    g_bShowListTxt = s.show_list_txt;
    g_bShowInfo = s.show_info;
    g_bShowList = s.show_list;
    g_bShowSnap = s.show_snap;
    g_bShowMarquee = s.show_marquee;
    g_bShowCustom1 = s.show_custom1;
    g_bShowCustom2 = s.show_custom2;
    g_bShowCustom3 = s.show_custom3;
    g_bShowCustom4 = s.show_custom4;
    g_bShowCustom0 = s.show_custom0;
    // The globals are complete by this point, so a null widget pointer skips only the opacities.
    // They are not remembered for later: another call is needed once the widgets exist.
    if (lists == nullptr) return;
    // The two modes are tested independently, so both lists get their opacities if both report
    // active. The values go through as stored, with no clamping here.
    if (lists->IsTextListMode()) lists->SetTextListAlphas(layout.m_nListTxtAlpha, layout.m_nListTxtSelectionAlpha);
    // The picture list takes the LIST_ opacities; the MARQUEE_ALPHA member plays no part here.
    if (lists->IsMarqueeListMode()) lists->SetMarqueeListAlphas(layout.m_nListAlpha, layout.m_nListSelectionAlpha);
}

// Returns a copy, so a later ApplyFixedLayoutSettings does not alter it, and two results can be
// compared with == to detect a change.
FixedLayoutDrawState CurrentFixedLayoutDrawState() {
    FixedLayoutDrawState s;
    s.layout_layer = g_nLayoutLayer;
    s.list_txt_layer = g_nListTxtLayer;
    s.info_layer = g_nInfoLayer;
    s.list_layer = g_nListLayer;
    s.snap_layer = g_nSnapLayer;
    s.marquee_layer = g_nMarqueeLayer;
    s.custom1_layer = g_nCustom1Layer;
    s.custom2_layer = g_nCustom2Layer;
    s.custom3_layer = g_nCustom3Layer;
    s.custom4_layer = g_nCustom4Layer;
    s.custom0_layer = g_nCustom0Layer;
    s.show_background = g_bShowBackground;
    s.show_list_txt = g_bShowListTxt;
    s.show_info = g_bShowInfo;
    s.show_list = g_bShowList;
    s.show_snap = g_bShowSnap;
    s.show_marquee = g_bShowMarquee;
    s.show_custom1 = g_bShowCustom1;
    s.show_custom2 = g_bShowCustom2;
    s.show_custom3 = g_bShowCustom3;
    s.show_custom4 = g_bShowCustom4;
    s.show_custom0 = g_bShowCustom0;
    return s;
}
