#include "frontend/scripting/lights/led_profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "frontend/scripting/lights/light_numbers.h"

namespace {

using Kind = LedProfileCommand::Kind;

TEST(LedProfile, LinesAndWhatTheyStage) {
    struct Case {
        const char* line;
        std::optional<LedProfileCommand> command;
    };
    const Case cases[] = {
        {"1/PB:2,5;48", LedProfileCommand{Kind::PB, 2, 5, 48}},
        {"PB:2,5;48", LedProfileCommand{Kind::PB, 2, 5, 48}},
        {"P1 Button 1/SB:1,3", LedProfileCommand{Kind::SB, 1, 3, 0}},
        {"SB:16,32", LedProfileCommand{Kind::SB, 16, 32, 0}},
        {"Start/PULSE:1,4", LedProfileCommand{Kind::PULSE, 1, 0, 4}},
        {"PB:1,1;52", LedProfileCommand{Kind::PB, 1, 1, 52}},    // levels pass unchanged
        {"PB:1,1;200", LedProfileCommand{Kind::PB, 1, 1, 200}},  // the library clamps
        {"PB: 3 ,x7;4z", LedProfileCommand{Kind::PB, 3, 0, 4}},  // lenient numbers
        {"PB:0,1;1", LedProfileCommand{Kind::PB, 0, 1, 1}},      // the board is checked at the call
        {"PB:-2,1;1", LedProfileCommand{Kind::PB, 0, 1, 1}},     // no sign is read
        {"a,b/SB:1,2", LedProfileCommand{Kind::SB, 1, 2, 0}},    // a comma in the control name
        {"//PB:1,1;48", std::nullopt},
        {"//", std::nullopt},
        {"pb:1,1;48", std::nullopt},
        {" PB:1,1;48", std::nullopt},
        {"XX/PBA:1,1;48", std::nullopt},
        {"PB:1;5,48", std::nullopt},  // ";" before ","
        {"PB:1,5", std::nullopt},     // no ";"
        {"PB1,5;48", std::nullopt},   // no ":"
        {"SB:13", std::nullopt},      // no ","
        {"PULSE:4", std::nullopt},
        {"x:y/PB:1,1;1", std::nullopt},  // the command is "x": a "/" after the ":" is not the control's
        {"", std::nullopt},
        {":", std::nullopt},
        {"/:", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto commands = ParseLedProfile(c.line);
        if (c.command) {
            ASSERT_EQ(commands.size(), 1u) << c.line;
            EXPECT_EQ(commands[0], *c.command) << c.line;
        } else {
            EXPECT_TRUE(commands.empty()) << c.line;
        }
    }
}

TEST(LedProfile, EveryLineEndAndFileOrder) {
    const auto commands = ParseLedProfile("SB:1,1\r\nPB:1,1;10\nPULSE:1,3\rSB:2,2");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::SB);
    EXPECT_EQ(commands[1], (LedProfileCommand{Kind::PB, 1, 1, 10}));
    EXPECT_EQ(commands[2], (LedProfileCommand{Kind::PULSE, 1, 0, 3}));
    EXPECT_EQ(commands[3], (LedProfileCommand{Kind::SB, 2, 2, 0}));
}

TEST(LedProfile, TheGameFileElseTheFolderDefault) {
    std::set<std::string> files;
    const auto exists = [&](const std::string& path) { return files.count(path) != 0; };
    EXPECT_FALSE(FindLedProfile("C:\\Lights", "pacman", exists));
    files.insert("C:\\Lights\\_Default.led");
    EXPECT_EQ(FindLedProfile("C:\\Lights", "pacman", exists), "C:\\Lights\\_Default.led");
    files.insert("C:\\Lights\\pacman.led");
    EXPECT_EQ(FindLedProfile("C:\\Lights", "pacman", exists), "C:\\Lights\\pacman.led");
    EXPECT_EQ(FindLedProfile("C:\\Lights", "galaga", exists), "C:\\Lights\\_Default.led");
}

TEST(LedProfile, NumbersAndIdentifiers) {
    const std::pair<const char*, int> numbers[] = {{"", 0},     {"  12x", 12}, {"\t7", 7},       {"-5", 0},
                                                   {"+5", 0},   {"abc", 0},    {"007", 7},       {"1 2", 1},
                                                   {"99999999999999", INT_MAX}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(LenientNumber(text), value) << text;
    const std::pair<int, int> ids[] = {{1, 0xF0}, {2, 0xF1}, {16, 0xFF}, {0, 0xEF}, {17, 0x00}, {273, 0x00}};
    for (const auto& [board, id] : ids) EXPECT_EQ(LedWizDeviceId(board), id) << board;
}

}  // namespace

namespace {

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(NIVORA_FIXTURES) + "/lights/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LedProfile, FixtureFiles) {
    const auto pacman = ParseLedProfile(ReadFixture("pacman.led"));
    ASSERT_EQ(pacman.size(), 7u);
    EXPECT_EQ(pacman[5], (LedProfileCommand{LedProfileCommand::Kind::PB, 1, 9, 50}));
    const auto malformed = ParseLedProfile(ReadFixture("malformed_separators.led"));
    ASSERT_EQ(malformed.size(), 1u);
    EXPECT_EQ(malformed[0], (LedProfileCommand{LedProfileCommand::Kind::PB, 3, 0, 4}));
}

}  // namespace
