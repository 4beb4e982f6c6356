/*
 * Checks how CLayoutFileFields fills itself from layout text in the fixed key format: the
 * defaults, the splitting of lines, the choice of format by the header, protected text, and
 * reading from disk. ReadFixed parses bytes into a fresh object, so no value can leak from one
 * read into the next. ExpectFixedFixture holds the values that one layout must give, whether its
 * text is plain or protected under some offset. The message hook is state shared with the system
 * layer, so the test that installs it also clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display/layout_fields.h"
#include "frontend/display/layout_fixed_keys.h"
#include "frontend/display/layout_protection.h"
#include "platform/system/system.h"
#include "tests/frontend/layout/test_layouts.h"
#include "tests/support/temp_dir.h"

namespace {

using nivora::layout::LayoutProtection;
using nivora::layout::ProtectionManner;
using nivora::testing::LayoutFixture;

// Goes through ParseLayoutText, which picks the format from the header, so an item layout passed
// here fills m_LayoutItems instead of the fixed members. LayoutFolder::None() means that the text
// has no folder to load further files from.
CLayoutFileFields ReadFixed(std::string_view bytes) {
    CLayoutFileFields f;
    f.ParseLayoutText(bytes, LayoutFolder::None());
    return f;
}

// Nothing is parsed here, so these values come from construction alone. Apart from m_bItemLayout,
// the m_b members hold the text "YES" or "NO", not a bool.
TEST(FixedLayoutReader, DefaultsOfTheFixedKeys) {
    const CLayoutFileFields f;
    // Adding or removing a fixed key changes this count, so the table and this number have to move
    // together.
    EXPECT_EQ(FixedLayoutKeys().size(), 113u);
    EXPECT_EQ(f.m_nSnapTop, 34);
    EXPECT_EQ(f.m_nSnapLeft, 351);
    EXPECT_EQ(f.m_nSnapHeight, 135);
    EXPECT_EQ(f.m_nSnapWidth, 252);
    EXPECT_EQ(f.m_nListTop, 37);
    EXPECT_EQ(f.m_nListWidth, 279);
    EXPECT_EQ(f.m_nInfoTop, 266);
    EXPECT_EQ(f.m_nInfoWidth, 235);
    EXPECT_EQ(f.m_nCustom0Height, 200);
    EXPECT_EQ(f.m_nCustom4Alpha, 255);
    EXPECT_EQ(f.m_nListNbItems, 5);
    EXPECT_EQ(f.m_crInfoFont, 16777215);
    EXPECT_EQ(f.m_bLayoutForeground, "YES");
    EXPECT_EQ(f.m_nOrientation, 1);
    EXPECT_EQ(f.m_nListTxtAlignment, 2);
    EXPECT_EQ(f.m_nTransparentColor, 0);
    EXPECT_EQ(f.m_bBackgroundMusic, "NO");
    EXPECT_EQ(f.m_nLayoutResolutionX, 640);
    EXPECT_EQ(f.m_nLayoutResolutionY, 480);
    EXPECT_EQ(f.m_bBackgroundVisible, "YES");
    EXPECT_EQ(f.m_bListTxtVisible, "NO");
    EXPECT_EQ(f.m_bInfoVisible, "YES");
    EXPECT_EQ(f.m_bMarqueeVisible, "NO");
    EXPECT_EQ(f.m_bCustom2Visible, "NO");
    EXPECT_EQ(f.m_nCustom3Scroll, -1);
    EXPECT_EQ(f.m_nBackgroundScroll, -1);
    EXPECT_EQ(f.m_nSnapSpeed, 0);
    EXPECT_EQ(f.m_nLayoutLayer, 0);
    EXPECT_EQ(f.m_bLoopMp3, "YES");
    EXPECT_EQ(f.m_nLayoutControl, 1);
    EXPECT_FALSE(f.m_bItemLayout);
}

TEST(FixedLayoutReader, LinesAreSplitAtTheFirstEqualsAndKeysMatchInAnyCase) {
    // The pointer to member lets one loop check a different field in each case.
    struct Case {
        std::string line;
        std::int32_t CLayoutFileFields::*member;
        std::int32_t value;
    };
    // Numbers are read up to the first character that does not fit, so "12=3" gives 12, and too
    // large a value stops at the 32-bit maximum. A transparent colour is packed into 16 bits with
    // the low byte on top: 16711935 is 0xFF00FF, so the low 255 gives 0xF800, the middle 0 gives 0
    // and the high 255 gives 0x1F, together 63519.
    for (const Case& c : {
             Case{"snap_top=50", &CLayoutFileFields::m_nSnapTop, 50},
             Case{"LIST_TOP=12=3", &CLayoutFileFields::m_nListTop, 12},
             Case{"SNAP_TOP", &CLayoutFileFields::m_nSnapTop, 0},  // the value is the whole line
             Case{"SNAP_TOP=  -7px", &CLayoutFileFields::m_nSnapTop, -7},
             Case{"SNAP_TOP=99999999999", &CLayoutFileFields::m_nSnapTop, 2147483647},
             Case{"SNAP_TOP =5", &CLayoutFileFields::m_nSnapTop, 34},  // "SNAP_TOP " is no key
             Case{"TRANSPARENT_COLOR=16711935", &CLayoutFileFields::m_nTransparentColor, 63519},
             Case{"transparent_color=16777215", &CLayoutFileFields::m_nTransparentColor, 65535},
             Case{"LiStTxT_LaYeR=4", &CLayoutFileFields::m_nListTxtLayer, 4},
             Case{"BACKGROUND_LAYER=6", &CLayoutFileFields::m_nBackgroundLayer, 6},
             Case{"LAYOUT_LAYER=6", &CLayoutFileFields::m_nLayoutLayer, 6},
         }) {
        SCOPED_TRACE(c.line);
        // Each case starts from the defaults, so 34 for "SNAP_TOP =5" proves that the line set
        // nothing, while 0 for a bare "SNAP_TOP" proves that the line did set the field.
        EXPECT_EQ(ReadFixed(c.line + "\r\n").*c.member, c.value);
    }
    // A lone line feed ends a line just as the pair does. The empty line, the line with an empty
    // key and the unknown key must pass without disturbing the lines before them.
    const auto f = ReadFixed("snap_visible=yes\nINFO_FONTNAME=Comic Sans=MS\r\n\r\n=\r\nUNKNOWN=1\r\n");
    // Text values keep their case; only the key is compared without regard to it.
    EXPECT_EQ(f.m_bSnapVisible, "yes");
    EXPECT_EQ(f.m_strInfoFontName, "Comic Sans=MS");
}

TEST(FixedLayoutReader, AFileThatSetsOneKeyLeavesTheOthersAtTheirDefaults) {
    CLayoutFileFields f;
    f.ParseLayoutText("SNAP_TOP=5\r\n", LayoutFolder::None());
    CLayoutFileFields defaults;
    defaults.m_nSnapTop = 5;
    // Walking the key table instead of naming members brings a newly added key under this check by
    // itself.
    for (const auto& key : FixedLayoutKeys()) {
        SCOPED_TRACE(key.key);
        // A key carries either a text member or a number member, and a null text_member means that
        // the number one is to be used.
        if (key.text_member)
            EXPECT_EQ(f.*key.text_member, defaults.*key.text_member);
        else
            EXPECT_EQ(f.*key.number_member, defaults.*key.number_member);
    }
    EXPECT_FALSE(f.m_bItemLayout);
}

TEST(FixedLayoutReader, TheHeaderChoosesTheFormat) {
    // "01x" starts with "01": the item format.
    auto item = ReadFixed(nivora::testing::ItemLayout({"snap_top=3"}).replace(0, 6, "TaL=01x"));
    // The replaced header also has a mixed-case key, so this covers both the case of "TaL" and the
    // extra character after "01".
    EXPECT_TRUE(item.m_bItemLayout);
    EXPECT_EQ(item.m_LayoutItems[0].m_nTop, 3);
    // Comments before the header do not count.
    item = ReadFixed("// made by the editor\r\n" + nivora::testing::ItemLayout({"snap_top=3"}));
    EXPECT_TRUE(item.m_bItemLayout);
    // A header later in the file is an ordinary line that sets nothing.
    const auto late = ReadFixed("SNAP_TOP=9\r\nTAL=01\r\nSNAP_LEFT=8\r\n");
    // Had the late header counted, the object would have switched to the item format; the keys on
    // both sides of it still take effect as fixed ones.
    EXPECT_FALSE(late.m_bItemLayout);
    EXPECT_EQ(late.m_nSnapTop, 9);
    EXPECT_EQ(late.m_nSnapLeft, 8);
    // A header with no line after it.
    const auto bare = ReadFixed("TAL=02");
    // The text ends without a line break and holds no settings, which must leave a fixed layout
    // with its defaults, such as 34 for the snap top.
    EXPECT_FALSE(bare.m_bItemLayout);
    EXPECT_EQ(bare.m_nSnapTop, 34);
}

// Several tests compare with this one list, so a change to the plain fixture needs the same change
// in the protected one and here.
void ExpectFixedFixture(const CLayoutFileFields& f) {
    EXPECT_FALSE(f.m_bItemLayout);
    EXPECT_EQ(f.m_nLayoutResolutionX, 800);
    EXPECT_EQ(f.m_nLayoutResolutionY, 600);
    EXPECT_EQ(f.m_nSnapTop, 40);
    EXPECT_EQ(f.m_nSnapAlpha, 200);
    EXPECT_EQ(f.m_nSnapLayer, 3);
    EXPECT_EQ(f.m_bListVisible, "NO");
    EXPECT_EQ(f.m_bListTxtVisible, "YES");
    EXPECT_EQ(f.m_nListTxtNbItems, 12);
    EXPECT_EQ(f.m_strListTxtFontName, "Arial Black");
    EXPECT_EQ(f.m_crListTxtFont, 65535);
    EXPECT_EQ(f.m_nCustom3Scroll, 1);
    EXPECT_EQ(f.m_nLayoutLayer, 1);
    EXPECT_EQ(f.m_nBackgroundLayer, 9);
    EXPECT_EQ(f.m_bLayoutForeground, "NO");
    EXPECT_EQ(f.m_nTransparentColor, 63519);
    EXPECT_EQ(f.m_bBackgroundMusic, "YES");
    EXPECT_EQ(f.m_crInfoFont, 255);
}

TEST(FixedLayoutReader, ReadsPlainAndEditorProtectedFixtures) {
    for (const char* name : {"fixed_plain.cfg", "fixed_protected_offset_93.cfg"}) {
        SCOPED_TRACE(name);
        const std::string bytes = LayoutFixture(name);
        // An empty text would parse without complaint into defaults and bury the real cause under
        // many mismatches, so the test stops here instead.
        ASSERT_FALSE(bytes.empty());
        ExpectFixedFixture(ReadFixed(bytes));
    }
}

// Protects the plain fixture again in memory with a known offset and expects the reader to arrive
// at the same values without being given that offset.
TEST(FixedLayoutReader, ReadsTheSameLayoutUnderArbitraryOffsets) {
    const auto lines = nivora::layout::SplitLayoutLines(LayoutFixture("fixed_plain.cfg"));
    ASSERT_FALSE(lines.empty());
    // Offsets under which no character of the fixture turns into a line end: the editor's files never
    // hold one inside a line, as a text-mode reader would cut the line there.
    for (int offset : {0, 1, 7, 64, 93, 96, 250, 255}) {
        SCOPED_TRACE(offset);
        // The offset occupies one byte, so the list runs up to both ends, 0 and 255; the cast is
        // needed because braces refuse to narrow an int.
        const LayoutProtection constants{static_cast<std::uint8_t>(offset), 1};
        ExpectFixedFixture(ReadFixed(nivora::layout::ProtectLayoutText("TAL=02", lines, ProtectionManner::First, constants)));
    }
}

TEST(FixedLayoutReader, LinesPast255AreUndoneLikeTheOthers) {
    const auto f = ReadFixed(LayoutFixture("fixed_protected_300_lines.cfg"));
    // The expected values 256 and 300 lie beyond what a single byte can count, as does the
    // fixture's number of lines.
    EXPECT_EQ(f.m_nSnapTop, 256);
    EXPECT_EQ(f.m_nMarqueeLeft, 300);
    EXPECT_FALSE(f.m_bItemLayout);

    // In a plain file, line 256 is no header candidate either.
    std::string plain;
    for (int i = 1; i < 256; ++i) plain += "INFO_SPEED=" + std::to_string(i) + "\r\n";
    plain += "TAL=02\r\nSNAP_TOP=7\r\n";
    const auto p = ReadFixed(plain);
    EXPECT_EQ(p.m_nInfoSpeed, 255);
    EXPECT_EQ(p.m_nSnapTop, 7);
}

TEST(FixedLayoutKeysTest, ScriptsNameTheKeysInMixedCase) {
    for (const char* name : {"snap_top", "listTxt_scroll", "backGround_layer", "list_NbItems", "SNAP_VISIBLE"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(FindFixedLayoutKey(name), nullptr);
    }
    // The lookup ignores case but compares the whole name, so a trailing blank is enough to miss.
    // The header word is not a key either, and a miss returns null.
    EXPECT_EQ(FindFixedLayoutKey("snap_top "), nullptr);
    EXPECT_EQ(FindFixedLayoutKey("TAL"), nullptr);
}

TEST(FixedLayoutReader, AMissingFileShowsOneMessageAndReturns0) {
    std::vector<std::string> shown;
    // The hook holds a reference to the local vector, so it must be cleared before the vector is
    // destroyed. Returning the answer it was handed lets the read continue without a user.
    nivora::sys::SetMessageHook([&](std::string_view text, std::string_view, nivora::sys::MessageButtons,
                                    nivora::sys::MessageAnswer answer) {
        shown.emplace_back(text);
        return answer;
    });
    nivora::testing::TempDir dir;
    CLayoutFileFields f;
    const std::string path = (dir / "Layout.cfg").string();
    // A missing file gives 0 and one message, whereas an empty file further down counts as read
    // and gives 1.
    EXPECT_EQ(f.ReadLayoutFile(path, dir.path().string() + "/"), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], path + " does not exist. \r\n Use NivoraManager.exe.");

    // Found in any case of its name, and an empty file is read.
    dir.Write("layout.CFG", "");
    EXPECT_EQ(f.ReadLayoutFile(path, ""), 1);
    dir.Write("layout.CFG", "SNAP_TOP=1\r\n");
    EXPECT_EQ(f.ReadLayoutFile(path, ""), 1);
    EXPECT_EQ(f.m_nSnapTop, 1);
    // The count is still one, so neither of the two successful reads showed a message.
    EXPECT_EQ(shown.size(), 1u);
    nivora::sys::SetMessageHook({});
}

// Sets members of both groups to values other than their defaults, so that each reset shows what
// it touches: true restores the music and control members, and false goes on to the rest, but not
// to the items.
TEST(LayoutDefaults, AFileResetRestoresOnlyTheMusicAndControlMembers) {
    CLayoutFileFields f;
    f.m_nSnapTop = 1;
    f.m_bItemLayout = true;
    f.m_nOrientation = 3;
    f.m_bLoopMp3 = "NO";
    f.m_bBackgroundMusic = "YES";
    f.m_nLayoutControl = 2;
    f.m_LayoutItems[3].m_nTop = 77;
    f.SetLayoutDefaults(true);
    EXPECT_EQ(f.m_nSnapTop, 1);
    EXPECT_TRUE(f.m_bItemLayout);
    EXPECT_EQ(f.m_nOrientation, 3);
    EXPECT_EQ(f.m_bLoopMp3, "YES");
    EXPECT_EQ(f.m_bBackgroundMusic, "NO");
    EXPECT_EQ(f.m_nLayoutControl, 1);
    f.SetLayoutDefaults(false);
    EXPECT_EQ(f.m_nSnapTop, 34);
    EXPECT_FALSE(f.m_bItemLayout);
    EXPECT_EQ(f.m_nOrientation, 1);
    EXPECT_EQ(f.m_LayoutItems[3].m_nTop, 77);  // the items belong to the item reader
}

}  // namespace
