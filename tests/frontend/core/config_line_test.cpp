#include "frontend/core/config_line.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* line;
    const char* key;
    const char* value;
};

TEST(ConfigLine, SplitsAtFirstEqualsWithoutTrimming) {
    const SplitCase cases[] = {
        {"ROMDIR=C:\\Games", "ROMDIR", "C:\\Games"},
        {"romdir=C:\\Games", "ROMDIR", "C:\\Games"},
        {"RomDir=MixedCase Value", "ROMDIR", "MixedCase Value"},
        {"ROMDIR =x", "ROMDIR ", "x"},
        {"ROMDIR= x", "ROMDIR", " x"},
        {"COMMANDLINE=-a=b -c=d", "COMMANDLINE", "-a=b -c=d"},
        {"SORTED", "SORTED", "SORTED"},
        {"pacman", "PACMAN", "pacman"},
        {"", "", ""},
        {"=", "", ""},
        {"KEY=", "KEY", ""},
        {"\xe9t\xe9=caf\xe9", "\xe9T\xe9", "caf\xe9"},  // bytes above 0x7F keep their value
    };
    for (const auto& c : cases) {
        const auto split = SplitConfigLine(c.line);
        EXPECT_EQ(split.key, c.key) << c.line;
        EXPECT_EQ(split.value, c.value) << c.line;
    }
}

TEST(ConfigLine, CommentsStartAtTheFirstCharacterOnly) {
    EXPECT_TRUE(IsConfigComment("//ROMDIR=x"));
    EXPECT_TRUE(IsConfigComment("//"));
    EXPECT_FALSE(IsConfigComment(" //ROMDIR=x"));
    EXPECT_FALSE(IsConfigComment("/"));
    EXPECT_FALSE(IsConfigComment(""));
}

TEST(ConfigLine, IntegersConvertTheWayAtolDoes) {
    const std::pair<const char*, int> cases[] = {
        {"3 minutes", 3}, {"abc", 0}, {"-5", -5}, {"+7", 7}, {"  42", 42}, {"\t-1x", -1},
        {"", 0}, {"- 5", 0}, {"16777215", 16777215}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseConfigInteger(text), value) << text;
}

}  // namespace
