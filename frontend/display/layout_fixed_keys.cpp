/*
 * Holds the table that ties the keys of the fixed-key layout format to the fields of
 * CLayoutFileFields, so that defaults and values read from a file can be handled from data instead
 * of a branch per key. Small constexpr builders make the rows, and the kind of a row decides which
 * of its two member pointers is set. The table is offered whole as a span, and by key through a
 * hash index that is built on the first lookup and points into the table. The rows never change,
 * so pointers to them stay valid.
 */
#include "frontend/display/layout_fixed_keys.h"

#include <array>
#include <unordered_map>

#include "frontend/display/layout_fields.h"
#include "platform/files/files.h"

namespace {

using F = CLayoutFileFields;
using K = FixedLayoutKeyKind;

// Fills the row by position, so the order of the values has to follow the field order of
// FixedLayoutKey. The text member stays null here; code that walks the table has to look at the
// kind, or test the pointer, before it dereferences either member.
constexpr FixedLayoutKey Int(std::string_view key, std::int32_t F::*member, std::int32_t def) {
    return {key, K::Integer, member, nullptr, def, {}};
}
// Differs from Int only in the kind. ApplyFixedLayoutKey stores both the same way, so the kind
// just marks the number as a colour.
constexpr FixedLayoutKey Colour(std::string_view key, std::int32_t F::*member, std::int32_t def) {
    return {key, K::Colour, member, nullptr, def, {}};
}
// The value read from a file is converted before it is stored, so the member ends up with a pixel
// value and not with the COLORREF that the file gives.
constexpr FixedLayoutKey Pixel(std::string_view key, std::int32_t F::*member, std::int32_t def) {
    return {key, K::PixelColour, member, nullptr, def, {}};
}
// The member has to be a std::string, also for the m_b fields: they hold text such as YES or NO
// and not a bool. The default is a view, so it must refer to text that outlives the table, as a
// string literal does.
constexpr FixedLayoutKey Text(std::string_view key, std::string F::*member, std::string_view def) {
    return {key, K::Text, nullptr, member, 0, def};
}

// Being constexpr, the rows are complete before any code runs, so static initialisers elsewhere
// can read them without regard to start-up order. Keys have to be in upper case, because the
// lookup raises only the searched key. The colour default 16777215 is 255 + 255 * 256 + 255 *
// 65536, white as a COLORREF. TRANSPARENT_COLOR defaults to 0, which is black both as a COLORREF
// and as a 5-6-5 pixel, so it means the same in either form.
constexpr std::array kFixedKeys = {
    Int("SNAP_TOP", &F::m_nSnapTop, 34),
    Int("SNAP_LEFT", &F::m_nSnapLeft, 351),
    Int("SNAP_HEIGHT", &F::m_nSnapHeight, 135),
    Int("SNAP_WIDTH", &F::m_nSnapWidth, 252),
    Int("SNAP_ALPHA", &F::m_nSnapAlpha, 255),
    Int("LIST_TOP", &F::m_nListTop, 37),
    Int("LIST_LEFT", &F::m_nListLeft, 36),
    Int("LIST_HEIGHT", &F::m_nListHeight, 214),
    Int("LIST_WIDTH", &F::m_nListWidth, 279),
    Int("LIST_ALPHA", &F::m_nListAlpha, 255),
    Int("INFO_TOP", &F::m_nInfoTop, 266),
    Int("INFO_LEFT", &F::m_nInfoLeft, 42),
    Int("INFO_HEIGHT", &F::m_nInfoHeight, 42),
    Int("INFO_WIDTH", &F::m_nInfoWidth, 235),
    Int("LISTTXT_TOP", &F::m_nListTxtTop, 0),
    Int("LISTTXT_LEFT", &F::m_nListTxtLeft, 0),
    Int("LISTTXT_HEIGHT", &F::m_nListTxtHeight, 200),
    Int("LISTTXT_WIDTH", &F::m_nListTxtWidth, 200),
    Int("LISTTXT_ALPHA", &F::m_nListTxtAlpha, 255),
    Int("MARQUEE_TOP", &F::m_nMarqueeTop, 0),
    Int("MARQUEE_LEFT", &F::m_nMarqueeLeft, 0),
    Int("MARQUEE_HEIGHT", &F::m_nMarqueeHeight, 200),
    Int("MARQUEE_WIDTH", &F::m_nMarqueeWidth, 200),
    Int("MARQUEE_ALPHA", &F::m_nMarqueeAlpha, 255),
    Int("CUSTOM1_TOP", &F::m_nCustom1Top, 0),
    Int("CUSTOM1_LEFT", &F::m_nCustom1Left, 0),
    Int("CUSTOM1_HEIGHT", &F::m_nCustom1Height, 200),
    Int("CUSTOM1_WIDTH", &F::m_nCustom1Width, 200),
    Int("CUSTOM1_ALPHA", &F::m_nCustom1Alpha, 255),
    Int("CUSTOM2_TOP", &F::m_nCustom2Top, 0),
    Int("CUSTOM2_LEFT", &F::m_nCustom2Left, 0),
    Int("CUSTOM2_HEIGHT", &F::m_nCustom2Height, 200),
    Int("CUSTOM2_WIDTH", &F::m_nCustom2Width, 200),
    Int("CUSTOM2_ALPHA", &F::m_nCustom2Alpha, 255),
    Int("CUSTOM3_TOP", &F::m_nCustom3Top, 0),
    Int("CUSTOM3_LEFT", &F::m_nCustom3Left, 0),
    Int("CUSTOM3_HEIGHT", &F::m_nCustom3Height, 200),
    Int("CUSTOM3_WIDTH", &F::m_nCustom3Width, 200),
    Int("CUSTOM3_ALPHA", &F::m_nCustom3Alpha, 255),
    Int("CUSTOM4_TOP", &F::m_nCustom4Top, 0),
    Int("CUSTOM4_LEFT", &F::m_nCustom4Left, 0),
    Int("CUSTOM4_HEIGHT", &F::m_nCustom4Height, 200),
    Int("CUSTOM4_WIDTH", &F::m_nCustom4Width, 200),
    Int("CUSTOM4_ALPHA", &F::m_nCustom4Alpha, 255),
    Int("CUSTOM0_TOP", &F::m_nCustom0Top, 0),
    Int("CUSTOM0_LEFT", &F::m_nCustom0Left, 0),
    Int("CUSTOM0_HEIGHT", &F::m_nCustom0Height, 200),
    Int("CUSTOM0_WIDTH", &F::m_nCustom0Width, 200),
    Int("CUSTOM0_ALPHA", &F::m_nCustom0Alpha, 255),
    Int("LIST_NBITEMS", &F::m_nListNbItems, 5),
    Int("LIST_SELECTION_ALPHA", &F::m_nListSelectionAlpha, 255),
    Int("INFO_FONT_SIZEX", &F::m_nInfoFontSizeX, 8),
    Int("INFO_FONT_SIZEY", &F::m_nInfoFontSizeY, 8),
    Text("INFO_FONTNAME", &F::m_strInfoFontName, ""),
    Colour("INFO_FONT_COLOR", &F::m_crInfoFont, 16777215),
    Text("LAYOUT_FOREGROUND", &F::m_bLayoutForeground, "YES"),
    Int("ORIENTATION", &F::m_nOrientation, 1),
    Int("LISTTXT_NBITEMS", &F::m_nListTxtNbItems, 5),
    Int("LISTTXT_SELECTION_ALPHA", &F::m_nListTxtSelectionAlpha, 255),
    Int("LISTTXT_FONT_SIZEX", &F::m_nListTxtFontSizeX, 8),
    Int("LISTTXT_FONT_SIZEY", &F::m_nListTxtFontSizeY, 8),
    Int("LISTTXT_ALIGNMENT", &F::m_nListTxtAlignment, 2),
    Text("LISTTXT_FONTNAME", &F::m_strListTxtFontName, ""),
    Colour("LISTTXT_FONT_COLOR", &F::m_crListTxtFont, 16777215),
    Pixel("TRANSPARENT_COLOR", &F::m_nTransparentColor, 0),
    Text("BACKGROUND_MUSIC", &F::m_bBackgroundMusic, "NO"),
    Int("RESOLUTIONX", &F::m_nLayoutResolutionX, 640),
    Int("RESOLUTIONY", &F::m_nLayoutResolutionY, 480),
    Text("BACKGROUND_VISIBLE", &F::m_bBackgroundVisible, "YES"),
    Int("BACKGROUND_SCROLL", &F::m_nBackgroundScroll, -1),
    Int("BACKGROUND_SPEED", &F::m_nBackgroundSpeed, 0),
    Int("LAYOUT_LAYER", &F::m_nLayoutLayer, 0),
    Int("BACKGROUND_LAYER", &F::m_nBackgroundLayer, 0),
    Text("LISTTXT_VISIBLE", &F::m_bListTxtVisible, "NO"),
    Int("LISTTXT_SCROLL", &F::m_nListTxtScroll, -1),
    Int("LISTTXT_SPEED", &F::m_nListTxtSpeed, 0),
    Int("LISTTXT_LAYER", &F::m_nListTxtLayer, 0),
    Text("INFO_VISIBLE", &F::m_bInfoVisible, "YES"),
    Int("INFO_SCROLL", &F::m_nInfoScroll, -1),
    Int("INFO_SPEED", &F::m_nInfoSpeed, 0),
    Int("INFO_LAYER", &F::m_nInfoLayer, 0),
    Text("LIST_VISIBLE", &F::m_bListVisible, "YES"),
    Int("LIST_SCROLL", &F::m_nListScroll, -1),
    Int("LIST_SPEED", &F::m_nListSpeed, 0),
    Int("LIST_LAYER", &F::m_nListLayer, 0),
    Text("SNAP_VISIBLE", &F::m_bSnapVisible, "YES"),
    Int("SNAP_SCROLL", &F::m_nSnapScroll, -1),
    Int("SNAP_SPEED", &F::m_nSnapSpeed, 0),
    Int("SNAP_LAYER", &F::m_nSnapLayer, 0),
    Text("MARQUEE_VISIBLE", &F::m_bMarqueeVisible, "NO"),
    Int("MARQUEE_SCROLL", &F::m_nMarqueeScroll, -1),
    Int("MARQUEE_SPEED", &F::m_nMarqueeSpeed, 0),
    Int("MARQUEE_LAYER", &F::m_nMarqueeLayer, 0),
    Text("CUSTOM1_VISIBLE", &F::m_bCustom1Visible, "NO"),
    Int("CUSTOM1_SCROLL", &F::m_nCustom1Scroll, -1),
    Int("CUSTOM1_SPEED", &F::m_nCustom1Speed, 0),
    Int("CUSTOM1_LAYER", &F::m_nCustom1Layer, 0),
    Text("CUSTOM2_VISIBLE", &F::m_bCustom2Visible, "NO"),
    Int("CUSTOM2_SCROLL", &F::m_nCustom2Scroll, -1),
    Int("CUSTOM2_SPEED", &F::m_nCustom2Speed, 0),
    Int("CUSTOM2_LAYER", &F::m_nCustom2Layer, 0),
    Text("CUSTOM3_VISIBLE", &F::m_bCustom3Visible, "NO"),
    Int("CUSTOM3_SCROLL", &F::m_nCustom3Scroll, -1),
    Int("CUSTOM3_SPEED", &F::m_nCustom3Speed, 0),
    Int("CUSTOM3_LAYER", &F::m_nCustom3Layer, 0),
    Text("CUSTOM4_VISIBLE", &F::m_bCustom4Visible, "NO"),
    Int("CUSTOM4_SCROLL", &F::m_nCustom4Scroll, -1),
    Int("CUSTOM4_SPEED", &F::m_nCustom4Speed, 0),
    Int("CUSTOM4_LAYER", &F::m_nCustom4Layer, 0),
    Text("CUSTOM0_VISIBLE", &F::m_bCustom0Visible, "NO"),
    Int("CUSTOM0_SCROLL", &F::m_nCustom0Scroll, -1),
    Int("CUSTOM0_SPEED", &F::m_nCustom0Speed, 0),
    Int("CUSTOM0_LAYER", &F::m_nCustom0Layer, 0),
};
// Catches a row dropped or added by accident, but not a key written twice or tied to the wrong
// member.
static_assert(kFixedKeys.size() == 113, "one entry per key of the fixed-key layout format");

}  // namespace

// The span refers to the static table itself, so it can be kept; the rows come in the order
// written above.
std::span<const FixedLayoutKey> FixedLayoutKeys() { return kFixedKeys; }

// For snap_top the search runs with SNAP_TOP and gives the row whose default is 34. A key outside
// the table, such as TAL, gives null, which the layout reader uses as its test for an unknown key.
const FixedLayoutKey* FindFixedLayoutKey(std::string_view key) {
    // Initialised once, on the first call, even when several threads arrive together. Views as map
    // keys copy no text and stay valid because the keys are string literals.
    static const std::unordered_map<std::string_view, const FixedLayoutKey*> index = [] {
        std::unordered_map<std::string_view, const FixedLayoutKey*> map;
        // The reference matters: the address stored is that of the row in kFixedKeys, not of a
        // loop copy that would be gone after the step. emplace keeps the first row of a repeated
        // key, so a second one would never be found.
        for (const auto& entry : kFixedKeys) map.emplace(entry.key, &entry);
        return map;
    }();
    // Needed for the search only; the row returned points into the table and not into this string.
    const std::string upper = nivora::files::ToUpperAscii(key);
    const auto it = index.find(upper);
    return it == index.end() ? nullptr : it->second;
}
