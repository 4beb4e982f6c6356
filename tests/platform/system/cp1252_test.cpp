// Tests of platform/system/cp1252.cpp: Windows-1252 to UTF-8 and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/system/system.h"

namespace nivora::sys {
namespace {

TEST(Cp1252ToUtf8, KeepsAscii) {
    std::string ascii;
    for (int b = 0; b < 0x80; ++b) ascii += static_cast<char>(b);
    EXPECT_EQ(Cp1252ToUtf8(ascii), ascii);
    EXPECT_EQ(Cp1252ToUtf8(""), "");
    EXPECT_EQ(Cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1252ToUtf8, MapsTheRangeFrom0x80To0x9F) {
    // The Windows-1252 table, written out in UTF-8. The five undefined bytes become C1 controls.
    const char* const expected[32] = {
        "€", "\xC2\x81", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "\xC2\x8D", "Ž", "\xC2\x8F",
        "\xC2\x90", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\xC2\x9D", "ž", "Ÿ",
    };
    for (int b = 0x80; b <= 0x9F; ++b) {
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(b))), expected[b - 0x80]) << "byte 0x" << std::hex << b;
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // U+20AC spelled out
}

TEST(Cp1252ToUtf8, MapsTheRangeFrom0xA0To0xFFToLatin1) {
    EXPECT_EQ(Cp1252ToUtf8("\xA0"), "\xC2\xA0");  // no-break space
    EXPECT_EQ(Cp1252ToUtf8("\xA9"), "©");
    EXPECT_EQ(Cp1252ToUtf8("\xBF"), "¿");
    EXPECT_EQ(Cp1252ToUtf8("\xC0"), "À");
    EXPECT_EQ(Cp1252ToUtf8("\xE9"), "é");
    EXPECT_EQ(Cp1252ToUtf8("\xFF"), "ÿ");
    for (int b = 0xA0; b <= 0xFF; ++b) {
        const std::string out = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(((static_cast<unsigned char>(out[0]) & 0x1F) << 6) | (static_cast<unsigned char>(out[1]) & 0x3F), b);
    }
}

TEST(Cp1252ToUtf8, ConvertsMixedText) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x93Pac-Man\x94 \x97 \x80" "5"), "Café “Pac-Man” — €5");
}

}  // namespace
TEST(Utf8ToCp1252, TurnsEveryByteBackIntoItself) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Utf8ToCp1252, GivesAQuestionMarkForWhatTheCodePageLacks) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Pokémon €", "Pok\xE9mon \x80"},
        {"\xE2\x84\x96", "?"},          // numero sign: not in the code page
        {"\xF0\x9F\x98\x80x", "?x"},   // emoji
        {"a\xFF" "b", "a?b"},          // not UTF-8
        {"\xC3", "?"},                 // cut short
        {"\xE0\x80\xAF", "???"},       // overlong form
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace nivora::sys
