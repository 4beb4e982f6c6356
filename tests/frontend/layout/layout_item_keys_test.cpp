/*
 * Pins down the table of item layout keys against a second list written out by hand, then checks
 * that parsing agrees with that list. The first test compares the two sets of names; the next ones
 * run text through ParseItemLayoutText and look up each field by the member pointer in kExpected.
 * A key added to the reader therefore also needs a row here, with its field and default. The last
 * test covers the other half of a line's name, the prefix that selects the item.
 */
#include "frontend/display/layout_item_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/display/layout_fields.h"
#include "tests/frontend/layout/test_layouts.h"

namespace {

using I = CLayoutItem;
using nivora::testing::ItemLayout;

enum class Kind { Int, Switch, Colour, Text };

// One row of the list. Exactly one of the two member pointers is set, and the tests tell text rows
// from numeric ones by whether text is null, so a row with both or neither would be checked
// wrongly.
struct ExpectedKey {
    const char* key;
    Kind kind;
    std::int32_t I::*number = nullptr;
    std::string I::*text = nullptr;
    std::int32_t number_default = 0;
    const char* text_default = "";
};

// The numeric builders leave the text pointer null and differ only in the kind they record. The
// row's default is what an item holds when no line mentions the key.
ExpectedKey Int(const char* k, std::int32_t I::*m, std::int32_t d) { return {k, Kind::Int, m, nullptr, d, ""}; }
ExpectedKey Sw(const char* k, std::int32_t I::*m, std::int32_t d) { return {k, Kind::Switch, m, nullptr, d, ""}; }
ExpectedKey Col(const char* k, std::int32_t I::*m, std::int32_t d) { return {k, Kind::Colour, m, nullptr, d, ""}; }
// Leaves the number pointer null, which is why the tests must look at text before they touch
// number.
ExpectedKey T(const char* k, std::string I::*m, const char* d) { return {k, Kind::Text, nullptr, m, 0, d}; }

// The item keys as the layout editor writes them, with their fields, kinds and defaults.
const ExpectedKey kExpected[] = {
    T("imagefilename", &I::m_strImageFileName, ""),
    T("selectionfilename", &I::m_strSelectionFileName, ""),
    Int("top", &I::m_nTop, 0),
    Int("left", &I::m_nLeft, 0),
    Int("width", &I::m_nWidth, 0),
    Int("height", &I::m_nHeight, 0),
    Int("srctop", &I::m_nSrcTop, 0),
    Int("srcleft", &I::m_nSrcLeft, 0),
    Int("srcwidth", &I::m_nSrcWidth, 0),
    Int("srcheight", &I::m_nSrcHeight, 0),
    T("text", &I::m_strText, ""),
    Int("nbitems", &I::m_nNbItems, 0),
    Int("font_sizex", &I::m_nFontSizeX, 0),
    Int("font_sizey", &I::m_nFontSizeY, 0),
    Int("alpha", &I::m_nAlpha, 255),
    Int("alphaselection", &I::m_nAlphaSelection, 255),
    T("fontname", &I::m_strFontName, ""),
    Col("font_color", &I::m_nFontColor, 0),
    Sw("visible", &I::m_nVisible, -1),
    Int("speed", &I::m_nSpeed, 0),
    Int("scroll", &I::m_nScroll, 0),
    Int("layer", &I::m_nLayer, 0),
    Sw("dynamik", &I::m_nDynamik, -1),
    Sw("hasSelection", &I::m_nHasSelection, -1),
    Int("angle", &I::m_nAngle, 0),
    Int("selectionpos", &I::m_nSelectionPos, 0),
    Sw("fixselection", &I::m_nFixSelection, -1),
    Sw("selectionforeground", &I::m_nSelectionForeground, 0),
    Int("offset", &I::m_nOffset, 0),
    Sw("includeoffset", &I::m_nIncludeOffset, -1),
    Sw("includehorizontaloffset", &I::m_nIncludeHorizontalOffset, -1),
    T("dynamicoffset", &I::m_strDynamicOffset, ""),
    T("imagemaskfilename", &I::m_strImageMaskFileName, ""),
    T("selectionmaskfilename", &I::m_strSelectionMaskFileName, ""),
    Sw("useselectionmask", &I::m_nUseSelectionMask, -1),
    Sw("useimagemask", &I::m_nUseImageMask, -1),
    T("listitemspositions", &I::m_strListItemsPositions, ""),
    Sw("listfreemode", &I::m_nListFreeMode, -1),
    Sw("listfontdef", &I::m_nListFontDef, 0),
    T("listfontdefinitions", &I::m_strListFontDefinitions, ""),
    T("textalign", &I::m_strTextAlign, "left"),
    T("action", &I::m_strAction, ""),
    Sw("listalphadef", &I::m_nListAlphaDef, 0),
    T("listalphadefinitions", &I::m_strListAlphaDefinitions, ""),
    Int("listhseloffset", &I::m_nListHSelOffset, 0),
    Int("listvseloffset", &I::m_nListVSelOffset, 0),
    Int("listrseloffset", &I::m_nListRSelOffset, 0),
    Int("listbseloffset", &I::m_nListBSelOffset, 0),
    Int("displayevent", &I::m_nDisplayEvent, 0),
    Int("nbcharbyrow", &I::m_nNbCharByRow, 0),
    Int("bitmapfontwitdth", &I::m_nBitmapFontWidth, 0),
    Int("bitmapfontheight", &I::m_nBitmapFontHeight, 0),
    Int("txtscrollspeed", &I::m_nTxtScrollSpeed, 0),
    T("defaultext", &I::m_strDefaultText, "Powered by Nivora Fe"),
    T("datfile", &I::m_strDatFile, ""),
    Sw("blink", &I::m_nBlink, -1),
    Int("visibleblink", &I::m_nVisibleBlink, 0),
    Int("hiddenblink", &I::m_nHiddenBlink, 0),
    Sw("usetrajectory", &I::m_nUseTrajectory, 0),
    Sw("trajectoryignoreresize", &I::m_nTrajectoryIgnoreResize, -1),
    Sw("trajectoryonepass", &I::m_nTrajectoryOnePass, 0),
    Int("trajectorystartindex", &I::m_nTrajectoryStartIndex, 0),
    Int("trajectoryreplication", &I::m_nTrajectoryReplication, 1),
    Int("trajectoryreplicationindex", &I::m_nTrajectoryReplicationIndex, 1),
    T("trajectoryfile", &I::m_strTrajectoryFile, ""),
    Int("trajectorydelay", &I::m_nTrajectoryDelay, 0),
    Int("trajectoryxtoadd", &I::m_nTrajectoryXToAdd, 0),
    Int("trajectoryytoadd", &I::m_nTrajectoryYToAdd, 0),
    Sw("usetrajectoryenteritem", &I::m_nUseTrajectoryEnterItem, 0),
    Sw("usetrajectoryexititem", &I::m_nUseTrajectoryExitItem, 0),
    T("trajectoryfileenteritem", &I::m_strTrajectoryFileEnterItem, ""),
    T("trajectoryfileexititem", &I::m_strTrajectoryFileExitItem, ""),
    Int("trajectorydelayenteritem", &I::m_nTrajectoryDelayEnterItem, 0),
    Int("trajectorydelayexititem", &I::m_nTrajectoryDelayExitItem, 0),
    Sw("trajectoryignoreresizeenteritem", &I::m_nTrajectoryIgnoreResizeEnterItem, 0),
    Sw("trajectoryignoreresizeexititem", &I::m_nTrajectoryIgnoreResizeExitItem, 0),
    Sw("usetrajectoryenteritem2", &I::m_nUseTrajectoryEnterItem2, 0),
    Sw("usetrajectoryexititem2", &I::m_nUseTrajectoryExitItem2, 0),
    T("trajectoryfileenteritem2", &I::m_strTrajectoryFileEnterItem2, ""),
    T("trajectoryfileexititem2", &I::m_strTrajectoryFileExitItem2, ""),
    Int("trajectorydelayenteritem2", &I::m_nTrajectoryDelayEnterItem2, 0),
    Int("trajectorydelayexititem2", &I::m_nTrajectoryDelayExitItem2, 0),
    Sw("trajectoryignoreresizeenteritem2", &I::m_nTrajectoryIgnoreResizeEnterItem2, 0),
    Sw("trajectoryignoreresizeexititem2", &I::m_nTrajectoryIgnoreResizeExitItem2, 0),
    Sw("mirrored", &I::m_nMirrored, 0),
    Sw("flipped", &I::m_nFlipped, 0),
    Sw("gradualmask", &I::m_nGradualMask, 0),
    Sw("noscroll", &I::m_nNoScroll, 0),
    Sw("videorunonce", &I::m_nVideoRunOnce, 0),
    Sw("frame_around", &I::m_nFrameAround, 0),
    Col("frame_color", &I::m_nFrameColor, 16777215),
    Int("frame_width", &I::m_nFrameWidth, 5),
    Sw("usedifffontsizeforsel", &I::m_nUseDiffFontSizeForSel, 0),
    Col("sel_font_color", &I::m_nSelFontColor, 65535),
    Int("sel_font_size_diff", &I::m_nSelFontSizeDiff, 2),
    Int("txtscrolldelay", &I::m_nTxtScrollDelay, 0),
    Int("scrolldelay", &I::m_nScrollDelay, 0),
    Sw("usetransparentcolor", &I::m_nUseTransparentColor, -1),};

// Sets drop repeated names, so comparing the table's own size with the size of its set reveals a
// key listed twice; the comparison of names alone would miss that.
TEST(LayoutItemKeys, TheTableHoldsEveryKeyOnceWithItsKindAndDefault) {
    std::set<std::string> expected;
    for (const auto& e : kExpected) expected.insert(e.key);
    std::set<std::string> table;
    for (const auto& k : LayoutItemKeys()) table.insert(std::string(k.key));
    EXPECT_EQ(LayoutItemKeys().size(), table.size()) << "a key is listed twice";
    std::set<std::string> lower_expected;
    // Takes a copy of each name, because the elements of a set are constant and could not be
    // lower-cased in place.
    for (auto key : expected) {
        // The cast to unsigned char is required: tolower is undefined for a negative char.
        for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        lower_expected.insert(key);
    }
    // The table stores its keys in lower case, while the list above keeps the written form, such
    // as "hasSelection", so the list is lower-cased before the two are compared.
    EXPECT_EQ(table, lower_expected);
    EXPECT_EQ(table.size(), 98u);
    // These odd spellings are the names the format uses. Tidying them in the table would make the
    // reader ignore the lines that set these fields.
    EXPECT_TRUE(table.count("bitmapfontwitdth"));
    EXPECT_TRUE(table.count("defaultext"));
}

// Parses a layout that has no line after its header, so what is found in the items afterwards is
// purely what the reader's reset put there.
TEST(LayoutItemKeys, AHeaderOnlyLayoutGivesEveryItemTheDefaults) {
    CLayoutFileFields fields;
    fields.ParseItemLayoutText(ItemLayout({}), LayoutFolder::None());
    for (const auto& item : fields.m_LayoutItems) {
        for (const auto& e : kExpected) {
            SCOPED_TRACE(e.key);
            // Reading through a null member pointer is undefined, so the choice has to come before
            // the access.
            if (e.text != nullptr)
                EXPECT_EQ(item.*e.text, e.text_default);
            else
                EXPECT_EQ(item.*e.number, e.number_default);
        }
        // A type of -1 marks an item that no line has named.
        EXPECT_EQ(item.m_nType, -1);
    }
}

// Every key sets its own field of the named item only, converted by its kind; keys match in any case.
TEST(LayoutItemKeys, EachKeySetsItsFieldByItsKind) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.key);
        std::string key = e.key;
        // Raising the first letter, as in "image3_Top", makes every round also test that case is
        // ignored.
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        // A new object for each key keeps one key's value from hiding that another key failed to
        // set its field.
        CLayoutFileFields fields;
        // One value serves all kinds: the leading blank, the trailing letter and the second equals
        // sign each have a different effect on text and on numbers.
        fields.ParseItemLayoutText(ItemLayout({"image3_" + key + "= 12x=y"}), LayoutFolder::None());
        // image1 is item 18, so image3 is 18 + 2 = 20.
        const CLayoutItem& item = fields.m_LayoutItems[20];
        if (e.text != nullptr) {
            // Text is everything after the first equals sign, with the blank and the second equals
            // sign kept.
            EXPECT_EQ(item.*e.text, " 12x=y");
        } else if (std::string(e.key).rfind("usetrajectory", 0) == 0) {
            // The condition is a starts-with test and catches all five trajectory switches. Each
            // is read as 12 but has no points to follow, so it ends at 0.
            EXPECT_EQ(item.*e.number, 0);  // switched on without a trajectory file: off again
        } else {
            // The blank is skipped and reading stops at the x. Colours of items also stay as read:
            // packed into 16 bits like the transparent colour, 12 would have become 2048.
            EXPECT_EQ(item.*e.number, 12);
        }
        // Naming an item gives it its own index as type, and the neighbour at 19 shows that the
        // line reached no other item.
        EXPECT_EQ(item.m_nType, 20);
        EXPECT_EQ(fields.m_LayoutItems[19].m_nType, -1);
    }
}

// The index returned is the item's place in m_LayoutItems, so the order of the prefixes is as
// binding as their spelling.
TEST(LayoutItemKeys, PrefixesAreMatchedAsWholeTexts) {
    // "list" is also the beginning of "listtxt"; a comparison of beginnings could send the lines
    // of one to the other.
    EXPECT_EQ(FindLayoutItemPrefix("list"), 2);
    EXPECT_EQ(FindLayoutItemPrefix("listtxt"), 1);
    // The reflections start at 32, so the seventh is 32 + 6 = 38, the last of the 39 places.
    EXPECT_EQ(FindLayoutItemPrefix("reflection7"), 38);
    // A prefix that is not in the list gives -1, which must not be used as an index.
    EXPECT_EQ(FindLayoutItemPrefix("image8"), -1);
    EXPECT_EQ(FindLayoutItemPrefix("lis"), -1);
    EXPECT_EQ(LayoutItemPrefixes().size(), 39u);
}

}  // namespace
