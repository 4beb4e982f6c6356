// Tests of platform/process/command_line.cpp: the Windows split, quoting and joining.
#include "platform/process/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace nivora::process {
namespace {

using Args = std::vector<std::string>;

// Works in two directions. First, fixed command lines are split and compared with the argument
// lists written beside them, one named table row per test. Then arguments are quoted and joined,
// and the joined line is split again, which must give back the list that went in. The round trips
// need no expected text, but they lean on the split, so the table of literal cases is what pins
// the rules themselves. Quote and join also have a few literal results, because a round trip alone
// would accept needless quotes.
struct SplitCase {
    const char* name;
    std::string text;
    Args args;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase. A failing row is then reported by its name and not as a dump of bytes.
std::ostream& operator<<(std::ostream& out, const SplitCase& c) {
    return out << c.name;
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheWindowsArguments) {
    EXPECT_EQ(SplitCommandLine(GetParam().text), GetParam().args) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SplitTest,
    ::testing::Values(
        SplitCase{"empty", "", {}},
        SplitCase{"blank_only", " \t ", {}},
        SplitCase{"program_only", "mame", {"mame"}},
        SplitCase{"runs_of_blanks_and_tabs", "mame   pacman\t -x", {"mame", "pacman", "-x"}},
        SplitCase{"leading_blanks_skipped", "  mame x", {"mame", "x"}},
        SplitCase{"quoted_game_path", R"(MAME.exe "C:\Mame\ROMS\pacman")", {"MAME.exe", R"(C:\Mame\ROMS\pacman)"}},
        SplitCase{"quoted_program_with_blank", R"("C:\Program Files\MAME\mame.exe" pacman)",
                  {R"(C:\Program Files\MAME\mame.exe)", "pacman"}},
        SplitCase{"program_backslash_before_quote_is_literal", R"("C:\Games\" x)", {R"(C:\Games\)", "x"}},
        SplitCase{"program_quotes_inside_word", R"(C:\"Program Files"\x.exe y)", {R"(C:\Program Files\x.exe)", "y"}},
        SplitCase{"quoted_blank", R"(a "b c" d)", {"a", "b c", "d"}},
        SplitCase{"quoted_parts_inside_word", R"(a b"c d"e)", {"a", "bc de"}},
        SplitCase{"empty_quotes_are_an_argument", R"(a "")", {"a", ""}},
        SplitCase{"empty_quotes_between", R"(a "" b)", {"a", "", "b"}},
        SplitCase{"doubled_quote_inside_quotes", R"(a "b""c")", {"a", R"(b"c)"}},
        SplitCase{"doubled_quote_keeps_quotes_open", R"(a "b"" c d)", {"a", R"(b" c d)"}},
        SplitCase{"backslash_quote_is_literal_quote", R"(a \"b)", {"a", R"("b)"}},
        SplitCase{"two_backslashes_then_quote", R"(a \\"b c")", {"a", R"(\b c)"}},
        SplitCase{"three_backslashes_then_quote", R"(a \\\"b)", {"a", R"(\"b)"}},
        SplitCase{"four_backslashes_then_quote", R"(a \\\\"b c" d)", {"a", R"(\\b c)", "d"}},
        SplitCase{"backslashes_elsewhere_literal", R"(a b\c\\d)", {"a", R"(b\c\\d)"}},
        SplitCase{"trailing_backslash", R"(a dir\)", {"a", R"(dir\)"}},
        SplitCase{"unterminated_quote_runs_to_end", R"(a "open text)", {"a", "open text"}},
        SplitCase{"escaped_quote_in_quotes", R"(a "ab\"c" "\\" d)", {"a", R"(ab"c)", R"(\)", "d"}},
        SplitCase{"shell_text_is_plain_text", "tool ;id $(id) `id` a&b |x", {"tool", ";id", "$(id)", "`id`", "a&b", "|x"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SplitWordsTest, MarksQuotedWords) {
    // The last word holds its quotes at the end and nothing between them. Its text is still plain
    // z, but quotes anywhere in a word are enough to mark it.
    const auto words = SplitCommandWords(R"(mame "" x "y" z"")");
    // Stops the test on a wrong count, since the lines below index up to words[4].
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[1], (CommandWord{"", true}));
    EXPECT_EQ(words[2], (CommandWord{"x", false}));
    EXPECT_EQ(words[3], (CommandWord{"y", true}));
    EXPECT_EQ(words[4], (CommandWord{"z", true}));
}

struct QuoteCase {
    std::string arg;
    bool always;
    std::string quoted;
};

// Backslashes are doubled only where a double quote follows them. In a\"b the one backslash
// becomes two and the quote gets its own, three in a row. The closing quote counts as well, so a
// final backslash is doubled once quotes are put round the argument. An empty argument needs
// quotes, or it would vanish from the line.
TEST(QuoteArgumentTest, QuotesOnlyWhatNeedsIt) {
    const std::vector<QuoteCase> cases = {
        {"pacman", false, "pacman"},
        {R"(C:\Mame\ROMS\pacman)", true, R"("C:\Mame\ROMS\pacman")"},
        {"pac man", false, R"("pac man")"},
        {"", false, R"("")"},
        {R"(say "hi")", false, R"("say \"hi\"")"},
        {R"(a\"b)", false, R"("a\\\"b")"},
        {R"(C:\dir\)", true, R"("C:\dir\\")"},
        {R"(C:\dir\)", false, R"(C:\dir\)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteArgument(c.arg, c.always), c.quoted) << c.arg;
}

TEST(JoinCommandLineTest, SplitGivesTheArgumentsBack) {
    const std::vector<Args> cases = {
        {"MAME.exe", R"(C:\Mame\ROMS\pac man)"},
        {R"(C:\Program Files\tool.exe)", "", "a b", R"(x"y)", R"(ends\)", R"(ends with blank\ )", "\t"},
        {"tool", R"(\\server\share\)", R"("quoted")", "-opt", "$(id)", "`id`", "a;b", "a&b"},
        {"tool"},
    };
    // The first word of each list is read by the program rule, where a backslash before a quote is
    // literal, and the others by the argument rule. The join has to write both forms.
    for (const auto& args : cases) {
        const std::string line = JoinCommandLine(args);
        EXPECT_EQ(SplitCommandLine(line), args) << line;
    }
}

TEST(JoinCommandLineTest, RandomArgumentsSurviveTheRoundTrip) {
    // Blanks, tabs, quotes and backslashes in every mix; the program word holds no double quote.
    const std::string alphabet = "ab \t\"\\\\";
    // The fixed seed makes a run repeatable with the same standard library, so a failing round
    // comes back at the next run.
    std::mt19937 random(1234);
    // The upper bound is included, hence the minus one: 7 characters give 0 to 6. The backslash
    // stands twice in the alphabet and so takes 2 of 7 picks, which makes runs of backslashes
    // before a quote common.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is wanted: it yields empty arguments, which must survive as well.
    std::uniform_int_distribution<int> length(0, 8);
    std::uniform_int_distribution<int> count(1, 5);
    for (int round = 0; round < 5000; ++round) {
        Args args(static_cast<std::size_t>(count(random)));
        for (std::size_t i = 0; i < args.size(); ++i) {
            const int n = length(random);
            for (int k = 0; k < n; ++k) {
                const char c = alphabet[pick(random)];
                // A backslash does not escape a quote in the program word, so a quote there could
                // not be written in any form that splits back. The character is skipped and not
                // drawn again, which leaves this word shorter than n.
                if (i == 0 && c == '"')
                    continue;
                args[i] += c;
            }
        }
        const std::string line = JoinCommandLine(args);
        // The brackets in the message make blanks at either end of the line visible.
        ASSERT_EQ(SplitCommandLine(line), args) << "[" << line << "]";
    }
}

// Pins the wording that a round trip cannot see: no quotes round words without blanks, one blank
// between words, backslashes inside a path left single, and an empty text for an empty list.
TEST(JoinCommandLineTest, WritesTheFamiliarForm) {
    EXPECT_EQ(JoinCommandLine({"MAME.exe", R"(C:\Mame\ROMS\pacman)"}), R"(MAME.exe C:\Mame\ROMS\pacman)");
    EXPECT_EQ(JoinCommandLine({R"(C:\Program Files\x.exe)", "a b"}), R"("C:\Program Files\x.exe" "a b")");
    EXPECT_EQ(JoinCommandLine({}), "");
}

} // namespace
} // namespace nivora::process
