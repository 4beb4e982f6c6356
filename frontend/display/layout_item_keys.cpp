/*
 * Holds the fixed tables that tie the names written in an item layout to places in memory, with
 * the lookups over them. The layout reader cuts a line's key in two: the first part is looked up
 * among the prefixes and gives an item index, the second among the item keys and gives an entry
 * whose member pointer says which CLayoutItem field to set. Comparisons are exact, so callers
 * lower-case the text first. The tables are compile-time constants; only the hash index over the
 * item keys is built at run time, at the first lookup.
 */
#include "frontend/display/layout_item_keys.h"

#include <array>
#include <unordered_map>

namespace {

using K = LayoutItemKeyKind;
using I = CLayoutItem;

// The four builders fill exactly one of the two member pointers. Here the text pointer is null,
// which is how the reader knows to parse the value as a number.
constexpr LayoutItemKey Int(std::string_view key, std::int32_t I::*member, std::int32_t def = 0) {
    return {key, K::Integer, member, nullptr, def, {}};
}
// Unlike Int, the default has to be given: rows use both -1 (on) and 0 (off), so each one must say
// which applies when the layout is silent.
constexpr LayoutItemKey Switch(std::string_view key, std::int32_t I::*member, std::int32_t def) {
    return {key, K::Switch, member, nullptr, def, {}};
}
// The default is a COLORREF, with red in the lowest byte: 65535 is 0x00FFFF, so red 255, green
// 255, blue 0, which is yellow; 16777215 has all three at 255, which is white.
constexpr LayoutItemKey Colour(std::string_view key, std::int32_t I::*member, std::int32_t def) {
    return {key, K::Colour, member, nullptr, def, {}};
}
// The number pointer stays null. The default is only a view, so it must refer to text that lasts
// as long as the table, as a string literal does.
constexpr LayoutItemKey Text(std::string_view key, std::string I::*member, std::string_view def = {}) {
    return {key, K::Text, nullptr, member, 0, def};
}

// Keys must be in lower case and spelled as layouts spell them, since lookups compare them as they
// stand. A new key needs a row here, a field in CLayoutItem and a new count in the check below.
constexpr std::array kItemKeys = {
    Text("imagefilename", &I::m_strImageFileName),
    Text("selectionfilename", &I::m_strSelectionFileName),
    Int("top", &I::m_nTop),
    Int("left", &I::m_nLeft),
    Int("width", &I::m_nWidth),
    Int("height", &I::m_nHeight),
    Int("srctop", &I::m_nSrcTop),
    Int("srcleft", &I::m_nSrcLeft),
    Int("srcwidth", &I::m_nSrcWidth),
    Int("srcheight", &I::m_nSrcHeight),
    Text("text", &I::m_strText),
    Int("nbitems", &I::m_nNbItems),
    Int("font_sizex", &I::m_nFontSizeX),
    Int("font_sizey", &I::m_nFontSizeY),
    Int("alpha", &I::m_nAlpha, 255),
    Int("alphaselection", &I::m_nAlphaSelection, 255),
    Text("fontname", &I::m_strFontName),
    Colour("font_color", &I::m_nFontColor, 0),
    Switch("visible", &I::m_nVisible, -1),
    Int("speed", &I::m_nSpeed),
    Int("scroll", &I::m_nScroll),
    Int("layer", &I::m_nLayer),
    Switch("dynamik", &I::m_nDynamik, -1),
    Switch("hasselection", &I::m_nHasSelection, -1),
    Int("angle", &I::m_nAngle),
    Int("selectionpos", &I::m_nSelectionPos),
    Switch("fixselection", &I::m_nFixSelection, -1),
    Switch("selectionforeground", &I::m_nSelectionForeground, 0),
    Int("offset", &I::m_nOffset),
    Switch("includeoffset", &I::m_nIncludeOffset, -1),
    Switch("includehorizontaloffset", &I::m_nIncludeHorizontalOffset, -1),
    Text("dynamicoffset", &I::m_strDynamicOffset),
    Text("imagemaskfilename", &I::m_strImageMaskFileName),
    Text("selectionmaskfilename", &I::m_strSelectionMaskFileName),
    Switch("useselectionmask", &I::m_nUseSelectionMask, -1),
    Switch("useimagemask", &I::m_nUseImageMask, -1),
    Text("listitemspositions", &I::m_strListItemsPositions),
    Switch("listfreemode", &I::m_nListFreeMode, -1),
    Switch("listfontdef", &I::m_nListFontDef, 0),
    Text("listfontdefinitions", &I::m_strListFontDefinitions),
    Text("textalign", &I::m_strTextAlign, "left"),
    Text("action", &I::m_strAction),
    Switch("listalphadef", &I::m_nListAlphaDef, 0),
    Text("listalphadefinitions", &I::m_strListAlphaDefinitions),
    Int("listhseloffset", &I::m_nListHSelOffset),
    Int("listvseloffset", &I::m_nListVSelOffset),
    Int("listrseloffset", &I::m_nListRSelOffset),
    Int("listbseloffset", &I::m_nListBSelOffset),
    Int("displayevent", &I::m_nDisplayEvent),
    Int("nbcharbyrow", &I::m_nNbCharByRow),
    Int("bitmapfontwitdth", &I::m_nBitmapFontWidth),
    Int("bitmapfontheight", &I::m_nBitmapFontHeight),
    Int("txtscrollspeed", &I::m_nTxtScrollSpeed),
    Text("defaultext", &I::m_strDefaultText, "Powered by Nivora Fe"),
    Text("datfile", &I::m_strDatFile),
    Switch("blink", &I::m_nBlink, -1),
    Int("visibleblink", &I::m_nVisibleBlink),
    Int("hiddenblink", &I::m_nHiddenBlink),
    Switch("usetrajectory", &I::m_nUseTrajectory, 0),
    Switch("trajectoryignoreresize", &I::m_nTrajectoryIgnoreResize, -1),
    Switch("trajectoryonepass", &I::m_nTrajectoryOnePass, 0),
    Int("trajectorystartindex", &I::m_nTrajectoryStartIndex),
    Int("trajectoryreplication", &I::m_nTrajectoryReplication, 1),
    Int("trajectoryreplicationindex", &I::m_nTrajectoryReplicationIndex, 1),
    Text("trajectoryfile", &I::m_strTrajectoryFile),
    Int("trajectorydelay", &I::m_nTrajectoryDelay),
    Int("trajectoryxtoadd", &I::m_nTrajectoryXToAdd),
    Int("trajectoryytoadd", &I::m_nTrajectoryYToAdd),
    Switch("usetrajectoryenteritem", &I::m_nUseTrajectoryEnterItem, 0),
    Switch("usetrajectoryexititem", &I::m_nUseTrajectoryExitItem, 0),
    Text("trajectoryfileenteritem", &I::m_strTrajectoryFileEnterItem),
    Text("trajectoryfileexititem", &I::m_strTrajectoryFileExitItem),
    Int("trajectorydelayenteritem", &I::m_nTrajectoryDelayEnterItem),
    Int("trajectorydelayexititem", &I::m_nTrajectoryDelayExitItem),
    Switch("trajectoryignoreresizeenteritem", &I::m_nTrajectoryIgnoreResizeEnterItem, 0),
    Switch("trajectoryignoreresizeexititem", &I::m_nTrajectoryIgnoreResizeExitItem, 0),
    Switch("usetrajectoryenteritem2", &I::m_nUseTrajectoryEnterItem2, 0),
    Switch("usetrajectoryexititem2", &I::m_nUseTrajectoryExitItem2, 0),
    Text("trajectoryfileenteritem2", &I::m_strTrajectoryFileEnterItem2),
    Text("trajectoryfileexititem2", &I::m_strTrajectoryFileExitItem2),
    Int("trajectorydelayenteritem2", &I::m_nTrajectoryDelayEnterItem2),
    Int("trajectorydelayexititem2", &I::m_nTrajectoryDelayExitItem2),
    Switch("trajectoryignoreresizeenteritem2", &I::m_nTrajectoryIgnoreResizeEnterItem2, 0),
    Switch("trajectoryignoreresizeexititem2", &I::m_nTrajectoryIgnoreResizeExitItem2, 0),
    Switch("mirrored", &I::m_nMirrored, 0),
    Switch("flipped", &I::m_nFlipped, 0),
    Switch("gradualmask", &I::m_nGradualMask, 0),
    Switch("noscroll", &I::m_nNoScroll, 0),
    Switch("videorunonce", &I::m_nVideoRunOnce, 0),
    Switch("frame_around", &I::m_nFrameAround, 0),
    Colour("frame_color", &I::m_nFrameColor, 16777215),
    Int("frame_width", &I::m_nFrameWidth, 5),
    Switch("usedifffontsizeforsel", &I::m_nUseDiffFontSizeForSel, 0),
    Colour("sel_font_color", &I::m_nSelFontColor, 65535),
    Int("sel_font_size_diff", &I::m_nSelFontSizeDiff, 2),
    Int("txtscrolldelay", &I::m_nTxtScrollDelay),
    Int("scrolldelay", &I::m_nScrollDelay),
    Switch("usetransparentcolor", &I::m_nUseTransparentColor, -1),
};
// The array's size is deduced from its rows, so this stops the build when a row is dropped or
// added without notice. It checks the count only, not that the keys differ.
static_assert(kItemKeys.size() == 98, "one entry per item key of the layout editor");

// The position is the item index: "snap" is 0, "custom0" 5, "image1" 18 and "reflection7" 38. The
// reader uses it to index m_LayoutItems and stores it as the item's type, so reordering would send
// settings to other items. No prefix may hold an underscore, because the reader cuts keys at the
// first one.
constexpr std::array<std::string_view, LAYOUT_ITEM_COUNT> kPrefixes = {
    "snap",        "listtxt",     "list",        "marquee",     "info",        "custom0",     "custom1",
    "custom2",     "custom3",     "custom4",     "layout",      "clickzone1",  "clickzone2",  "clickzone3",
    "clickzone4",  "clickzone5",  "clickzone6",  "clickzone7",  "image1",      "image2",      "image3",
    "image4",      "image5",      "image6",      "image7",      "scrolltext1", "scrolltext2", "scrolltext3",
    "scrolltext4", "scrolltext5", "scrolltext6", "scrolltext7", "reflection1", "reflection2", "reflection3",
    "reflection4", "reflection5", "reflection6", "reflection7",
};

// This list only recognises the keys; the reader's ApplyItemLayoutLine stores their values, so a
// new key must be added in both places.
constexpr std::array<std::string_view, 5> kGlobalKeys = {"resolutionx", "resolutiony", "loopmp3", "transparent",
                                                         "control"};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const LayoutItemKey> LayoutItemKeys() { return kItemKeys; }

// The returned pointer leads into the constant table and never expires. "hasselection" finds its
// entry, while "hasSelection" gives null.
const LayoutItemKey* FindLayoutItemKey(std::string_view key) {
    static const std::unordered_map<std::string_view, const LayoutItemKey*> index = [] {
        std::unordered_map<std::string_view, const LayoutItemKey*> map;
        // The loop variable must stay a reference: the map keeps each entry's address, and the
        // address of a copy would dangle after its turn. With a duplicate key, emplace keeps the
        // first row.
        for (const auto& entry : kItemKeys) map.emplace(entry.key, &entry);
        return map;
    }();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

std::span<const std::string_view> LayoutItemPrefixes() { return kPrefixes; }

// "image1" gives 18, but "image" and "image10" give -1, because the whole text has to match.
int FindLayoutItemPrefix(std::string_view prefix) {
    for (std::size_t i = 0; i < kPrefixes.size(); ++i)
        if (kPrefixes[i] == prefix) return static_cast<int>(i);
    return -1;
}

// The reader passes the part before the first underscore, which for these keys is the whole key,
// as none of them holds one.
bool IsItemLayoutGlobalKey(std::string_view prefix) {
    for (const auto key : kGlobalKeys)
        if (key == prefix) return true;
    return false;
}
