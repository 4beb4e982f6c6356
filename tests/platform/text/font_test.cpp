// Fonts by Windows face name: which installed font a face resolves to, the Windows height and width
// rules, styles and the cache.
#include "platform/text/font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text_draw.h"

namespace nivora::text {
namespace {

struct FaceCase {
    const char* face;
    const char* family;
};

class FaceResolution : public ::testing::TestWithParam<FaceCase> {};

// Compares the family that was really opened, so these cases need the Liberation and DejaVu fonts
// installed on the machine.
TEST_P(FaceResolution, WindowsFacesDrawWithTheirInstalledTwins) {
    const Font font = Font::Create({.height = -16, .face = GetParam().face});
    ASSERT_TRUE(font.Valid());
    EXPECT_EQ(font.Family(), GetParam().family) << "face \"" << GetParam().face << "\"";
}

// The list covers more than plain names: other letter case ("arial"), a missing space
// ("COURIERNEW"), an empty face, an unknown one and one with bytes above 0x7F that are not valid
// UTF-8. The last two fall back to DejaVu Sans, while the empty face gives Liberation Sans.
INSTANTIATE_TEST_SUITE_P(Faces, FaceResolution,
                         ::testing::Values(FaceCase{"Arial", "Liberation Sans"}, FaceCase{"arial", "Liberation Sans"},
                                           FaceCase{"Courier", "Liberation Mono"},
                                           FaceCase{"Courier New", "Liberation Mono"},
                                           FaceCase{"COURIERNEW", "Liberation Mono"},
                                           FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"Tahoma", "DejaVu Sans"}, FaceCase{"Verdana", "DejaVu Sans"},
                                           FaceCase{"", "Liberation Sans"},
                                           FaceCase{"DejaVu Sans Mono", "DejaVu Sans Mono"},
                                           FaceCase{"Liberation Serif", "Liberation Serif"},
                                           FaceCase{"No Such Face At All", "DejaVu Sans"},
                                           FaceCase{"\xE9t\xE9", "DejaVu Sans"}));

TEST(FontStyle, BoldAndItalicPickTheFacesOwnFiles) {
    struct Case {
        int weight;
        bool italic;
        const char* file;
    };
    // A weight of 0 leaves the choice open and must give the regular file, just like 400.
    for (const Case c : {Case{400, false, "LiberationSans-Regular.ttf"}, Case{0, false, "LiberationSans-Regular.ttf"},
                         Case{700, false, "LiberationSans-Bold.ttf"}, Case{400, true, "LiberationSans-Italic.ttf"},
                         Case{700, true, "LiberationSans-BoldItalic.ttf"}}) {
        const Font font = Font::Create({.height = -16, .weight = c.weight, .italic = c.italic, .face = "Arial"});
        ASSERT_TRUE(font.Valid());
        // Only the file name is looked for, since the folder of the fonts differs between systems.
        EXPECT_NE(font.FilePath().find(c.file), std::string::npos) << font.FilePath();
    }
    // Bold text is wider than normal text.
    const Font normal = Font::Create({.height = -20, .weight = 400, .face = "Tahoma"});
    const Font bold = Font::Create({.height = -20, .weight = 700, .face = "Tahoma"});
    EXPECT_GT(MeasureText(bold, "Bold words").width, MeasureText(normal, "Bold words").width);
}

TEST(FontHeight, NegativeIsTheCharacterHeightPositiveTheCell) {
    for (const char* face : {"Arial", "Courier New", "Verdana", "Times New Roman"}) {
        SCOPED_TRACE(face);
        for (const int h : {8, 12, 20, 48}) {
            // A positive height is the whole cell, ascent plus descent. The tolerance of one pixel
            // allows for rounding to whole font sizes.
            const FontMetrics cell = Font::Create({.height = h, .face = face}).Metrics();
            EXPECT_NEAR(cell.height, h, 1) << "cell height " << h;
            EXPECT_EQ(cell.ascent + cell.descent, cell.height);
            // A character height of h makes a taller cell: the accents and descenders come on top.
            const FontMetrics character = Font::Create({.height = -h, .face = face}).Metrics();
            EXPECT_GE(character.height, h);
            // The cell may exceed the character height by about 30 percent, plus one pixel for
            // rounding: for h = 20 the limit is 20 * 13 / 10 + 1 = 27.
            EXPECT_LE(character.height, h * 13 / 10 + 1);
        }
    }
    // 0 is a default size, neither tiny nor huge.
    const FontMetrics fallback = Font::Create({.height = 0, .face = "Arial"}).Metrics();
    EXPECT_NEAR(fallback.height, 16, 1);
}

TEST(FontWidth, AverageCharacterWidthScalesTheGlyphs) {
    // Courier New's glyphs all have one advance, so the average is the advance.
    for (const int width : {5, 8, 12, 20}) {
        const Font font = Font::Create({.height = 16, .width = width, .face = "Courier New"});
        EXPECT_NEAR(font.Metrics().average_char_width, width, 1);
        // Ten glyphs may each be off by one pixel, hence a tolerance of 10: at width 12 the text
        // should measure 120, give or take 10.
        EXPECT_NEAR(MeasureText(font, "MMMMMMMMMM").width, 10 * width, 10) << "width " << width;
        EXPECT_NEAR(font.Metrics().height, 16, 1) << "the width leaves the height alone";
    }
    // 0 keeps the face's own proportions: Courier New's advance is 0.6 of the character height.
    const Font natural = Font::Create({.height = -20, .width = 0, .face = "Courier New"});
    // 0.6 * 20 is 12 pixels a glyph, so ten of them make 120.
    EXPECT_NEAR(MeasureText(natural, "MMMMMMMMMM").width, 120, 10);
    // Proportional faces: a wider average makes the same text wider in proportion.
    const int narrow = MeasureText(Font::Create({.height = 20, .width = 6, .face = "Arial"}), "Galaxian").width;
    const int wide = MeasureText(Font::Create({.height = 20, .width = 12, .face = "Arial"}), "Galaxian").width;
    // Doubling the average width from 6 to 12 should double the text. The slack is there because
    // glyph advances are rounded to whole pixels, which weighs more at the small size.
    EXPECT_NEAR(static_cast<double>(wide) / narrow, 2.0, 0.25);
}

TEST(FontLimits, OutlandishSizesAreBoundedAndNullFontsDoNothing) {
    // Huge cell and character heights, a huge and a negative width, and the smallest size. Each
    // must still give a valid font with a cell of at most 1300 pixels, and drawing with it must
    // work too, not only creating it.
    for (const FontSpec& spec : {FontSpec{.height = 1 << 30, .face = "Arial"}, FontSpec{.height = -(1 << 30)},
                                FontSpec{.height = 12, .width = 1 << 30}, FontSpec{.height = 12, .width = -40},
                                FontSpec{.height = 1, .width = 1}}) {
        const Font font = Font::Create(spec);
        ASSERT_TRUE(font.Valid());
        EXPECT_LE(font.Metrics().height, 1300);
        video::Surface s(64, 32);
        DrawTextAt(s, font, 0, 0, "Pac", {.color = 0xFFFFFF});
    }
    // A default-constructed font stands for "no font". Measuring gives zero and drawing leaves the
    // surface black, even the cell background that the next call asks for.
    const Font null;
    EXPECT_FALSE(null.Valid());
    EXPECT_EQ(MeasureText(null, "text").width, 0);
    video::Surface s(16, 16);
    DrawTextAt(s, null, 0, 0, "text", {.color = 0xFFFFFF, .background = 0xFF});
    video::Rect r{0, 0, 16, 16};
    EXPECT_EQ(DrawTextInRect(s, null, "text", r, format::kCalcRect, {}), 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.At(x, y), 0);
    }
}

TEST(FontCache, SameDescriptionSameFontAndHeldFontsOutliveTheCache) {
    const FontSpec spec{.height = 14, .width = 6, .escapement = 900, .face = "Verdana"};
    const Font a = Font::Create(spec);
    const Font b = Font::Create(spec);
    EXPECT_TRUE(a == b);
    FontSpec other_case = spec;
    other_case.face = "VERDANA";
    // The face name is compared without regard to letter case, so both spellings share one cache
    // entry.
    EXPECT_TRUE(Font::Create(other_case) == a);
    FontSpec bigger = spec;
    bigger.height = 15;
    EXPECT_FALSE(Font::Create(bigger) == a);

    // A caller's font stays usable when the cache drops it, by clearing or by crowding.
    ClearFontCache();
    EXPECT_EQ(CachedFontCount(), 0u);
    // Ten more distinct heights than the cache can hold. The returned fonts are dropped at once,
    // so the count that follows is what the cache itself keeps: exactly its capacity.
    for (int h = 1; h <= static_cast<int>(kFontCacheCapacity) + 10; ++h) Font::Create({.height = h});
    EXPECT_EQ(CachedFontCount(), kFontCacheCapacity);
    EXPECT_EQ(a.Spec().face, "Verdana");
    // Measuring needs the font's own data, so this shows that the handle, and not the cache, keeps
    // it alive.
    EXPECT_GT(MeasureText(a, "still here").width, 0);
    // The description is the same and yet the fonts are unequal: == asks whether two handles share
    // one font, not whether their specs match.
    EXPECT_FALSE(Font::Create(spec) == a) << "a new font after the cache dropped the old one";
}

}  // namespace
}  // namespace nivora::text
