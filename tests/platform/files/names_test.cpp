// Tests of platform/files/names.cpp: case folding, wildcard patterns, NTFS order, line splitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace nivora::files {
namespace {

using Lines = std::vector<std::string>;

// Upper and lower folding are checked together, since both may change nothing but the 26 ASCII
// letters. The neighbour characters catch a range that is one too wide: '`' is 0x60, just below
// 'a', and taking 0x20 off it would wrongly give '@'.
TEST(CaseFolding, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(ToUpperAscii("PacMan_1.zip"), "PACMAN_1.ZIP");
    EXPECT_EQ(ToLowerAscii("PacMan_1.ZIP"), "pacman_1.zip");
    // Windows-1252 letters above 0x7F stay as they are: "é" (0xE9) and "É" (0xC9).
    EXPECT_EQ(ToUpperAscii("caf\xE9"), "CAF\xE9");
    EXPECT_EQ(ToLowerAscii("CAF\xC9"), "caf\xC9");
    EXPECT_EQ(ToUpperAscii("@[`{"), "@[`{");  // the neighbours of the letter ranges
    EXPECT_EQ(ToUpperAscii(""), "");
}

TEST(CaseFolding, EqualsNoCaseComparesAsciiOnly) {
    EXPECT_TRUE(EqualsNoCase("FullList.Txt", "fulllist.txt"));
    EXPECT_TRUE(EqualsNoCase("", ""));
    // A trailing space makes the names differ, so the lengths must agree too; comparing only the
    // common prefix would call these equal.
    EXPECT_FALSE(EqualsNoCase("fulllist.txt", "fulllist.txt "));
    EXPECT_FALSE(EqualsNoCase("caf\xE9", "CAF\xC9"));
    EXPECT_FALSE(EqualsNoCase("@", "`"));  // 0x40 and 0x60 differ by the case bit but are not letters
}

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

// GoogleTest finds this through the parameter's namespace and uses it to print a case. Without it
// a failing row would show up as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const WildcardCase& c) {
    return out << '"' << c.pattern << "\" against \"" << c.name << '"';
}

// The rows below register under the suite name "Table/Wildcard", so the plain TEST(Wildcard, ...)
// further down can share the name although it uses a different fixture class.
class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesAsFindFirstFileDoes) {
    const WildcardCase& c = GetParam();
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << "pattern \"" << c.pattern << "\", name \"" << c.name
                                                           << "\"";
}

// Each row is pattern, name, expected answer. "*ab" against "aab" needs a step back: the star
// first takes nothing, 'a' fits, then 'b' meets the second 'a', so the star has to take one
// character and the match starts again behind it. "GAME.*" accepts "game" because the ".*" may
// vanish, but not "gamex", where an 'x' stands in the place of the dot or the end. A "?" takes
// exactly one character, so it fails on both "" and "ab".
INSTANTIATE_TEST_SUITE_P(
    Table, Wildcard,
    ::testing::Values(WildcardCase{"*", "anything.zip", true}, WildcardCase{"*", "README", true},
                      WildcardCase{"*.*", "pacman.zip", true}, WildcardCase{"*.*", "README", true},
                      WildcardCase{"*.*", ".hidden", true}, WildcardCase{"*.ZIP", "pacman.zip", true},
                      WildcardCase{"*.zip", "PACMAN.ZIP", true}, WildcardCase{"*.zip", "pacman.zip.bak", false},
                      WildcardCase{"*.zip", "pacmanzip", false}, WildcardCase{"*.cfg", "layout.CFG", true},
                      WildcardCase{"*.AVI", "intro.avi", true}, WildcardCase{"*.AVI", "intro.avi2", false},
                      WildcardCase{"pac?an.zip", "PacMan.zip", true}, WildcardCase{"pac?an.zip", "Pacan.zip", false},
                      WildcardCase{"?", "a", true}, WildcardCase{"?", "", false}, WildcardCase{"?", "ab", false},
                      WildcardCase{"a*b*c", "aXXbYYc", true}, WildcardCase{"a*b*c", "aXXcYYb", false},
                      WildcardCase{"*a*a*a", "aaaa", true}, WildcardCase{"*ab", "aab", true},
                      WildcardCase{"**.zip", "x.zip", true}, WildcardCase{"GAME.*", "game.bin", true},
                      WildcardCase{"GAME.*", "game", true},  // a trailing ".*" may match nothing at all
                      WildcardCase{"GAME.*", "gamex", false}, WildcardCase{"a*.*", "abc", true},
                      WildcardCase{"exact.txt", "EXACT.TXT", true}, WildcardCase{"exact.txt", "exact.txt2", false},
                      WildcardCase{"caf\xE9.*", "caf\xE9.png", true},
                      WildcardCase{"caf\xE9.*", "CAF\xC9.png", false},  // no case folding above 0x7F
                      WildcardCase{"", "a", false}));

// Nothing here measures time; a slow matcher shows up as a test that does not end. The name holds
// no 'b', so the first pattern can only fail after the search is exhausted, and a matcher that
// tries every split for every star would need an astronomical number of steps on 100000
// characters.
TEST(Wildcard, LongNamesWithManyStarsStayFast) {
    const std::string name(100000, 'a');
    EXPECT_FALSE(WildcardMatch("*a*a*a*a*a*a*a*a*b", name));
    EXPECT_TRUE(WildcardMatch("*a*a*a*a*a*a*a*a*", name));
}

struct OrderCase {
    const char* first;
    const char* second;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) {
    return out << '"' << c.first << "\" < \"" << c.second << '"';
}

class NtfsOrder : public ::testing::TestWithParam<OrderCase> {};

// Both directions are asked, so a row passes only for a strict order. Names that compare as equal
// would fail the first check, and a comparison that answers true both ways would fail the second.
TEST_P(NtfsOrder, SortsUpperCasedNamesByByte) {
    const OrderCase& c = GetParam();
    EXPECT_TRUE(NtfsLess(c.first, c.second)) << c.first << " < " << c.second;
    EXPECT_FALSE(NtfsLess(c.second, c.first)) << c.second << " < " << c.first;
}

// Letters are compared in upper case, which puts "Zebra" before "[x]": 'Z' is 0x5A and '[' is
// 0x5B, while a lower-case 'z' (0x7A) would come after it. The 0xE9 row needs bytes compared as
// unsigned, because as a signed char 0xE9 is -23 and would sort before every letter.
INSTANTIATE_TEST_SUITE_P(Table, NtfsOrder,
                         ::testing::Values(OrderCase{"A", "_a"},        // 'A' 0x41 < '_' 0x5F, though 'a' > '_'
                                           OrderCase{"b", "B1"},        // a prefix sorts first
                                           OrderCase{"B.zip", "b1.zip"},  // '.' 0x2E < '1' 0x31
                                           OrderCase{"1942", "_Default"}, OrderCase{"Zebra", "[x]"},
                                           OrderCase{"zebra", "\xE9"},  // bytes above 0x7F sort last
                                           OrderCase{"", "a"}, OrderCase{"abc", "ABD"}));

// When neither name is less than the other, std::sort treats them as equivalent. A true answer for
// equal names would break the strict weak ordering that it requires.
TEST(NtfsOrder, NamesEqualButForCaseAreEquivalent) {
    EXPECT_FALSE(NtfsLess("readme.txt", "README.TXT"));
    EXPECT_FALSE(NtfsLess("README.TXT", "readme.txt"));
    EXPECT_FALSE(NtfsLess("", ""));
}

TEST(NtfsOrder, SortsAListAsWindowsShowsIt) {
    // No two of these names differ by case alone. std::sort is not stable, so the order of such a
    // pair would be unspecified and could not be compared with a fixed list.
    std::vector<std::string> names = {"galaga.zip", "_a.zip", "B1.zip", "A.zip", "b.zip", "PacMan.ZIP", "1942.zip"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NtfsLess(a, b); });
    // "b.zip" comes before "B1.zip" because the letters tie and '.' (0x2E) is below '1' (0x31).
    // "_a.zip" ends the list because '_' (0x5F) is above 'Z' (0x5A).
    EXPECT_EQ(names, (std::vector<std::string>{"1942.zip", "A.zip", "b.zip", "B1.zip", "galaga.zip", "PacMan.ZIP",
                                               "_a.zip"}));
}

struct SplitCase {
    const char* label;
    // A std::string rather than a const char*, so that a case can hold NUL bytes.
    std::string bytes;
    Lines lines;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.label; }

class SplitLinesTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTable, Splits) { EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines) << GetParam().label; }

// A CR directly followed by LF is one line end; any other CR or LF is an end of its own. So
// "a\r\r\nb" reads as "a" ended by the first CR, an empty line ended by CR LF, and "b". A final
// line end opens no further line, hence "\r\n" gives one empty line and empty input gives none.
// The NUL case passes its length, 5, because the constructor without a length would stop at the
// NUL and keep only "a".
INSTANTIATE_TEST_SUITE_P(
    Table, SplitLinesTable,
    ::testing::Values(SplitCase{"empty input gives no line", "", {}},
                      SplitCase{"CR LF", "a\r\nb\r\n", {"a", "b"}}, SplitCase{"LF", "a\nb\n", {"a", "b"}},
                      SplitCase{"lone CR", "a\rb\r", {"a", "b"}},
                      SplitCase{"mixed ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      SplitCase{"no final line end", "a\r\nlast", {"a", "last"}},
                      SplitCase{"one line without end", "only", {"only"}},
                      SplitCase{"a lone line end is one empty line", "\r\n", {""}},
                      SplitCase{"empty lines kept", "a\r\n\r\n\nb\r\r", {"a", "", "", "b", ""}},
                      SplitCase{"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"CR CR LF is two ends", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"bytes above 0x7F kept", "caf\xE9\r\n\x80\xFF", {"caf\xE9", "\x80\xFF"}},
                      SplitCase{"NUL bytes kept", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
                      SplitCase{"spaces kept", " a \r\n\t", {" a ", "\t"}}));

// Two lines of 1048576 bytes each must come back whole, so no fixed line buffer may cut them. The
// size is asserted first because the indexing after it would be undefined on a shorter list.
TEST(SplitLines, KeepsAOneMegabyteLine) {
    const std::string big(1 << 20, 'x');
    const Lines lines = SplitLines(big + "\r\n" + big);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], big);
    EXPECT_EQ(lines[1], big);
}

}  // namespace
// A letter followed by a colon is enough, even without a separator, so "c:roms" counts as
// absolute. The colon has to be the second character and follow a letter, which rules out "nes:x"
// and "1:\\x". A single leading slash of either kind also counts, and the empty path is relative.
TEST(IsAbsolutePath, DriveFormsAndSeparatorsAreAbsolute) {
    const struct {
        const char* path;
        bool absolute;
    } cases[] = {
        {"C:\\Mame", true}, {"c:roms", true}, {"\\Games", true}, {"/home/cab", true}, {"Z:", true},
        {"roms\\nes", false}, {"..\\roms", false}, {"", false}, {"1:\\x", false}, {"nes:x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

}  // namespace nivora::files
