/*
 * Checks the text side of light scripts in both directions. Line builders turn editor state into
 * script lines, compared here with literal text, and the parser turns lines back into typed
 * commands or into one error that names the offending line. Parsing gives a variant, so the tests
 * establish which alternative it holds before reading it. The rules for the save name and for a
 * line's colour are covered too; both search plain text and do not parse.
 */
#include "studio/hardware/rules/light_script.h"

#include <gtest/gtest.h>

namespace nivora::studio::hardware {
namespace {

std::array<std::string, 32> AllLevels(const char* value) {
    std::array<std::string, 32> levels;
    levels.fill(value);
    return levels;
}

TEST(LightScriptLines, EditorButtonsBuildTheseTexts) {
    std::string pba = "PBA:1";
    // The board number plus 32 levels makes 33 fields, the count the parser insists on for this
    // kind of line.
    for (int i = 0; i < 32; ++i) pba += ",48";
    EXPECT_EQ(LevelsLine("PBA", "1", AllLevels("48")), pba);
    // Cutting off three characters leaves ":1,48,...", so the two line kinds may differ in nothing
    // but the leading word.
    EXPECT_EQ(LevelsLine("FAD", "1", AllLevels("48")), "FAD" + pba.substr(3));
    std::array<bool, 32> on{};
    EXPECT_EQ(SbaLine("1", on, 2), "SBA:1,0,0,0,0,2");
    on[0] = on[31] = true;
    // Output 1 is bit 0 of the first bank (1), output 32 is bit 7 of the fourth (128).
    EXPECT_EQ(SbaLine("16", on, 7), "SBA:16,1,0,0,128,7");
    on = {};
    on[0] = on[1] = on[8] = true;
    EXPECT_EQ(BanksOf(on), (std::array<std::uint8_t, 4>{3, 1, 0, 0}));
    EXPECT_EQ(WaitLine("0"), "WAIT:0");
    EXPECT_EQ(FadeDelayLine("1000"), "FDEL:1000");
}

TEST(LightScriptLines, SaveNameGetsSeqUnlessItHoldsItAnywhere) {
    EXPECT_EQ(ScriptSaveName("/s/show"), "/s/show.seq");
    // The search for ".seq" ignores case, otherwise this would become "show.SEQ.seq".
    EXPECT_EQ(ScriptSaveName("/s/show.SEQ"), "/s/show.SEQ");
    EXPECT_EQ(ScriptSaveName("/s/a.seq.bak"), "/s/a.seq.bak");
}

TEST(LightScriptReading, CommandsAndPassedOverLines) {
    // Lines that are no command still yield a NoCommand, so a command's index equals its line's
    // index. 300 does not fit a byte and wraps to 300 - 256 = 44.
    const std::vector<std::string> lines = {"WAIT:250",   "FDEL:20",     "SBA:2,255,0,300,1,7", "// WAIT:-1",
                                            "wait:100",   "",            "free text"};
    auto parsed = ParseScript(lines);
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(std::get<WaitCommand>(commands[0]).milliseconds, 250);
    EXPECT_EQ(std::get<FadeDelayCommand>(commands[1]).milliseconds, 20);
    const auto& sba = std::get<SbaCommand>(commands[2]);
    EXPECT_EQ(sba.board, 2);
    EXPECT_EQ(sba.banks, (std::array<std::uint8_t, 4>{255, 0, 44, 1})); // low 8 bits
    EXPECT_EQ(sba.pulse, 7);
    for (std::size_t i = 3; i < 7; ++i) EXPECT_TRUE(std::holds_alternative<NoCommand>(commands[i])) << i;
}

TEST(LightScriptReading, LastFieldIsReadFromThreeCharacters) {
    std::string levels;
    // Only 31 levels here; each case below adds the 32nd itself, because the last field is the one
    // with its own reading rule.
    for (int i = 0; i < 31; ++i) levels += ",1";
    auto ok = ParseScriptLine("FAD:1" + levels + ",048xyz", 1);
    ASSERT_TRUE(std::holds_alternative<ScriptCommand>(ok));
    EXPECT_EQ(std::get<LevelsCommand>(std::get<ScriptCommand>(ok)).levels[31], 48);
    EXPECT_TRUE(std::get<LevelsCommand>(std::get<ScriptCommand>(ok)).fade);
    // A blank after a two-digit last value is inside the three characters: refused.
    EXPECT_TRUE(std::holds_alternative<ScriptLineError>(ParseScriptLine("PBA:1" + levels + ",48 // c", 1)));
}

TEST(LightScriptReading, RefusalsNameTheLine) {
    std::string levels;
    for (int i = 0; i < 32; ++i) levels += ",48";
    const struct {
        std::string line;
        const char* text;
    } cases[] = {
        {"WAIT:-5", "WAIT value \"-5\""},
        {"WAIT:100000000", "WAIT value \"100000000\""},
        {"FDEL:abc", "FDEL value \"abc\""},
        {"WAIT:", "WAIT value \"\""},
        {"SBA:17,0,0,0,0,2", "board number 17"},
        {"SBA:0,0,0,0,0,2", "board number 0"},
        {"PBA:20" + levels, "board number 20"},
        {"SBA:1,0,0,0", "SBA needs 6 fields"},
        {"PBA:1,48,48", "PBA needs 33 fields"},
        {"SBA:1,x,0,0,0,2", "field 2 \"x\""},
    };
    for (const auto& c : cases) {
        // Two good lines come first, one of them a comment, so the expected number 3 shows that
        // counting starts at 1 and includes lines without a command.
        const auto parsed = ParseScript({"WAIT:1", "// fine", c.line});
        ASSERT_TRUE(std::holds_alternative<ScriptLineError>(parsed)) << c.line;
        const auto& error = std::get<ScriptLineError>(parsed);
        EXPECT_EQ(error.line, 3) << c.line;
        EXPECT_EQ(error.text.rfind("Line 3: ", 0), 0u) << error.text;
        EXPECT_NE(error.text.find(c.text), std::string::npos) << error.text;
    }
}

TEST(LightScriptColours, FirstTextFoundAnywhereDecides) {
    EXPECT_EQ(ScriptLineColour("WAIT:10"), 1);
    // A commented-out line is coloured as well, since the word is looked for anywhere in the line.
    EXPECT_EQ(ScriptLineColour("// WAIT: a comment"), 1);
    EXPECT_EQ(ScriptLineColour("PBA:1,2"), 2);
    EXPECT_EQ(ScriptLineColour("SBA:1,2"), 3);
    EXPECT_EQ(ScriptLineColour("FDEL:3"), 4);
    EXPECT_EQ(ScriptLineColour("FAD:1,2"), 0);
}

} // namespace
} // namespace nivora::studio::hardware
