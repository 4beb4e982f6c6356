// The key file's rules: the guided capture's prompt order against the file order, grid rows, the
// duplicate warning and typed codes.
#include <gtest/gtest.h>

#include "studio/main/rules/key_file.h"

namespace nivora::studio {
namespace {

TEST(KeyCapture, KeysAToRAtThePromptsWriteTheFileInItsOwnOrder) {
    KeyCapture capture;
    capture.Start();
    std::vector<std::string> prompts;
    // 'A' to 'R' are the codes 65 to 82, one for each of the 18 prompts, so a code in the file
    // shows at which prompt it was typed.
    for (std::uint16_t vk = 'A'; vk <= 'R'; ++vk) {
        ASSERT_TRUE(capture.Running());
        // The prompt has to be read before Answer, which moves on to the next one.
        prompts.push_back(capture.Current().prompt);
        capture.Answer(vk);
    }
    EXPECT_FALSE(capture.Running());
    EXPECT_TRUE(capture.Completed());
    EXPECT_EQ(prompts[7], "UP / HAUT");
    EXPECT_EQ(prompts[13], "FILTER KEY");
    // UP is asked before DOWN and gets 72 ('H'), yet DOWN=73 is written first. FILTER KEY, the
    // 14th prompt, gets 78 and is written only after the three custom keys, 79 to 81.
    const std::vector<std::string> expected = {
        "PLAYER1_BT1=65", "PLAYER1_BT2=66", "PLAYER1_BT3=67",   "PLAYER2_BT1=68", "PLAYER2_BT2=69",
        "PLAYER2_BT3=70", "ESCAPE=71",      "DOWN=73",          "UP=72",          "RIGHT=74",
        "LEFT=75",        "PLAYER2_START=77", "PLAYER1_START=76", "CUSTOM_KEY1=79", "CUSTOM_KEY2=80",
        "CUSTOM_KEY3=81", "FILTER_KEY=78",  "RANDOMRUN_KEY=82",
    };
    EXPECT_EQ(capture.FileLines(), expected);
    capture.Answer(90);  // after the end: ignored
    EXPECT_EQ(capture.FileLines(), expected);
}

TEST(KeyCapture, StartingAgainBeginsAtTheFirstPromptAndResetStops) {
    KeyCapture capture;
    EXPECT_FALSE(capture.Running());
    capture.Answer(65);  // not running: ignored
    capture.Start();
    capture.Answer(65);
    capture.Answer(66);
    // Steps count from 1, so two answers lead to step 3. The answer given before Start does not
    // count.
    EXPECT_EQ(capture.Step(), 3);
    capture.Start();
    EXPECT_EQ(capture.Step(), 1);
    EXPECT_STREQ(capture.Current().key_name, "PLAYER1_BT1");
    capture.Reset();
    EXPECT_FALSE(capture.Running());
    // A capture stopped by Reset is neither running nor completed, so it cannot pass for a
    // finished one.
    EXPECT_FALSE(capture.Completed());
}

TEST(KeyRows, KeepEveryLineAndItsOrder) {
    // Only the first "=" splits a line: "X=1=2" gives the code "1=2". A line without one is kept
    // as a row with an empty code and is written back as "ODD=". Names the program has no
    // description for, such as F11, are kept as well.
    const std::vector<std::string> lines = {"UP=38", "F11=122", "ODD", "X=1=2", "CUSTOM_KEY1="};
    const auto rows = KeyRowsFromLines(lines);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], (KeyRow{"F11", "122"}));
    EXPECT_EQ(rows[2], (KeyRow{"ODD", ""}));
    EXPECT_EQ(rows[3], (KeyRow{"X", "1=2"}));
    EXPECT_EQ(KeyRowLines(rows), (std::vector<std::string>{"UP=38", "F11=122", "ODD=", "X=1=2", "CUSTOM_KEY1="}));
}

TEST(KeyRows, DuplicateWarningNamesEveryOtherRowWithTheCode) {
    const std::vector<KeyRow> rows = {{"UP", "38"}, {"DOWN", "40"}, {"LEFT", "38"}, {"RIGHT", "38"}};
    // The row being edited is left out of the comparison. For row 1 the code 38 is found in rows
    // 0, 2 and 3; for row 0 its own 38 does not count, and only LEFT and RIGHT are named.
    EXPECT_EQ(DuplicateKeyWarning(rows, 1, "38"),
              "WARNING:Key already affected to at least one function :\n\rUP\n\rLEFT\n\rRIGHT");
    EXPECT_EQ(DuplicateKeyWarning(rows, 0, "38"), "WARNING:Key already affected to at least one function :\n\rLEFT\n\rRIGHT");
    EXPECT_EQ(DuplicateKeyWarning(rows, 1, "40"), std::nullopt) << "its own code is no duplicate";
    EXPECT_EQ(DuplicateKeyWarning(rows, 1, "27"), std::nullopt);
}

TEST(KeyRows, TypedCodesAreNumbersOfOneByte) {
    // Only digits are allowed, so a sign, a blank or a letter fails, and the value ends at 255.
    // "0038" is refused although its value would fit.
    const struct {
        const char* code;
        bool valid;
    } cases[] = {{"0", true}, {"27", true}, {"255", true}, {"256", false}, {"", false},
                 {"1a", false}, {"-1", false}, {" 38", false}, {"0038", false}};
    for (const auto& c : cases) EXPECT_EQ(IsValidKeyCode(c.code), c.valid) << c.code;
}

TEST(KeyRows, DescriptionsByTrimmedName) {
    // Blanks around the name are ignored but its case is not: "escape" finds nothing.
    EXPECT_EQ(KeyDescription(" ESCAPE "), "Front End Exit");
    EXPECT_EQ(KeyDescription("RANDOMRUN_KEY"), "Run a game randomly");
    EXPECT_EQ(KeyDescription("F11"), std::nullopt);
    EXPECT_EQ(KeyDescription("escape"), std::nullopt);
    EXPECT_EQ(KeyFilePath("/cab"), "/cab\\NivoraFe.key");
}

} // namespace
} // namespace nivora::studio
