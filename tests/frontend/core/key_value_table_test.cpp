#include "frontend/core/key_value_table.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

struct Pair {
    const char* key;
    const char* value;
};

void ExpectPairs(const CKeyValueTable& table, std::initializer_list<Pair> pairs) {
    ASSERT_EQ(table.GetCount(), static_cast<int>(pairs.size()));
    int i = 0;
    for (const auto& p : pairs) {
        EXPECT_EQ(table.GetKey(i), p.key) << "pair " << i;
        EXPECT_EQ(table.GetValue(i), p.value) << "pair " << i;
        ++i;
    }
}

TEST(KeyValueTable, QuotedSyntax) {
    CKeyValueTable table;
    table.ParseQuoted(
        "galaxy   \"Galaxy Raiders (1981)\" extra\r\n"
        "  pacman \"  Pac-Man  \"\r\n"
        "open \"no closing quote\r\n"
        "line \"four\"\r\n"
        "//comment \"x\"\r\n"
        "no quote here\r\n"
        "\r\n");
    ExpectPairs(table, {{"GALAXY", "Galaxy Raiders (1981)"},
                        {"PACMAN", "  Pac-Man  "},
                        {"OPEN", "no closing quote"},
                        {"LINE", "four"},
                        {"NO QUOTE HERE", "no quote here"},
                        {"", ""}});
}

TEST(KeyValueTable, FourthLineDecidesTheSyntax) {
    CKeyValueTable table;
    table.ParseQuoted("a \"1\"\r\nb \"2\"\r\n//c \"3\"\r\ngalaxy Galaxy Raiders (1981)\r\nd \"4\"\r\ntab\tseparated");
    ExpectPairs(table, {{"A", "\"1\""},
                        {"B", "\"2\""},
                        {"GALAXY", "Galaxy Raiders (1981)"},
                        {"D", "\"4\""},
                        {"TAB\tSEPARATED", "tab\tseparated"}});

    // A fourth line that is a comment switches too.
    table.ParseQuoted("a \"1\"\r\nb \"2\"\r\nc \"3\"\r\n//x\r\n");
    ExpectPairs(table, {{"A", "\"1\""}, {"B", "\"2\""}, {"C", "\"3\""}});

    // Short files are always read quoted.
    table.ParseQuoted("one two\r\nthree\r\n");
    ExpectPairs(table, {{"ONE TWO", "one two"}, {"THREE", "three"}});
}

TEST(KeyValueTable, LookupTakesTheFirstUpperCasedKey) {
    CKeyValueTable table;
    table.ParseUnquoted("pacman Pac-Man\nPACMAN Second\nmspacman Ms. Pac-Man\nempty NOT_FOUND\n");
    EXPECT_EQ(table.Lookup("pacman"), "Pac-Man");
    EXPECT_EQ(table.Lookup("PacMan"), "Pac-Man");
    EXPECT_EQ(table.Lookup(" pacman"), "NOT_FOUND") << "the asked key is not trimmed";
    EXPECT_EQ(table.Lookup("dkong"), "NOT_FOUND");
    EXPECT_EQ(table.Lookup("empty"), "NOT_FOUND");
    table.SetAt(0, "DKONG", "Donkey Kong");
    EXPECT_EQ(table.Lookup("dkong"), "Donkey Kong");
    EXPECT_EQ(table.Lookup("pacman"), "Second");
    EXPECT_EQ(table.Add("NEW", "value"), 1);
    EXPECT_EQ(table.Lookup("new"), "value");
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.Lookup("new"), "NOT_FOUND");
}

TEST(KeyValueTable, LoadsFilesAndEmptiesOnFailure) {
    nivora::testing::TempDir dir;
    nivora::testing::ScopedCurrentFolder cwd(dir.path());
    dir.Write("FullList.Txt", "a \"Alpha\"\r\nb \"Beta\"");
    dir.MakeFolder("folder.txt");
    CKeyValueTable table;
    EXPECT_TRUE(table.LoadFromFile("fulllist.txt"));
    EXPECT_EQ(table.Lookup("b"), "Beta");
    EXPECT_EQ(table.GetFileName(), "fulllist.txt");
    EXPECT_FALSE(table.LoadFromFile("missing.txt"));
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(table.LoadFromFile("folder.txt"));
}

TEST(KeyValueTable, LargeTitleFile) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "game" + std::to_string(i) + " \"Title " + std::to_string(i) + "\"\r\n";
    CKeyValueTable table;
    table.ParseQuoted(text);
    ASSERT_EQ(table.GetCount(), 40000);
    EXPECT_EQ(table.Lookup("GAME39999"), "Title 39999");
    EXPECT_EQ(table.Lookup("game0"), "Title 0");
}

}  // namespace
