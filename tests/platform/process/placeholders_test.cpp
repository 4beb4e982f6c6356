// Tests of platform/process/placeholders.cpp: replacement after the split and the argument-safety rules.
#include "platform/process/placeholders.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace nivora::process {
namespace {

using Args = std::vector<std::string>;

// Fills placeholders into command templates and checks that a value never changes how the command
// is divided into arguments. A Values object supplies the four strings and Table() turns them into
// the list handed to ExpandCommandLine. Each row then expects either an exact argument list or a
// refusal. After the table come tests of the plain text replacement, which does no checks, and a
// run of random names that looks for a value escaping its argument.
struct Values {
    std::string romname = "pacman";
    std::string romdir = R"(C:\Mame\ROMS\)";
    std::string romext = "zip";
    std::string cloneof = "puckman";

    // The kind decides what a value may hold. [ROMDIR] has to be Text, since a folder contains
    // backslashes. The same characters in a Name are refused, as they would lead to another
    // folder.
    std::array<Placeholder, 4> Table() const {
        return {Placeholder{"[ROMNAME]", romname, ValueKind::Name},
                Placeholder{"[ROMDIR]", romdir, ValueKind::Text},
                Placeholder{"[ROMEXT]", romext, ValueKind::Text},
                Placeholder{"[CLONEOF]", cloneof, ValueKind::Name}};
    }
};

// Changes the game name alone. The other values keep their defaults, which the expected lists of
// the table rely on.
Values Named(std::string name) {
    Values v;
    v.romname = std::move(name);
    return v;
}

// Rows that give {} for the values run with the defaults, so [ROMNAME] becomes pacman there.
struct SafetyCase {
    const char* name;
    std::string templ;
    Values values;
    Args args; // expected, when ERROR is false
    bool error = false;
};

std::ostream& operator<<(std::ostream& out, const SafetyCase& c) {
    return out << c.name;
}

class ArgumentSafetyTest : public ::testing::TestWithParam<SafetyCase> {};

TEST_P(ArgumentSafetyTest, ValueStaysInsideItsArgument) {
    const auto& c = GetParam();
    const auto table = c.values.Table();
    const Expansion expansion = ExpandCommandLine(c.templ, table);
    if (c.error) {
        EXPECT_FALSE(expansion.ok());
        // A refusal must not leave a partly built list behind that a caller could start by
        // mistake.
        EXPECT_TRUE(expansion.args.empty());
    } else {
        EXPECT_TRUE(expansion.ok()) << expansion.error;
        EXPECT_EQ(expansion.args, c.args);
    }
}

// The placeholders are deliberately unquoted. Were the values put in before the split, "pac man
// jr" would fall apart into pac, man and jr. Put in afterwards, it stays one argument with both
// its blanks. [ROMDIR] at the end does the same for a value that ends in a backslash.
const std::string kTemplate = "mame.exe [ROMNAME] -rompath [ROMDIR]";
// Must equal the default romdir in Values: rows that leave the folder alone expect this text.
const std::string kRomDir = R"(C:\Mame\ROMS\)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentSafetyTest,
    ::testing::Values(
        SafetyCase{"plain", kTemplate, {}, {"mame.exe", "pacman", "-rompath", kRomDir}},
        SafetyCase{"blanks", kTemplate, Named("pac man  jr"), {"mame.exe", "pac man  jr", "-rompath", kRomDir}},
        SafetyCase{"quotes", kTemplate, Named(R"(pac" -x "man)"), {"mame.exe", R"(pac" -x "man)", "-rompath", kRomDir}},
        SafetyCase{"semicolon", kTemplate, Named("a; rm -rf ~"), {"mame.exe", "a; rm -rf ~", "-rompath", kRomDir}},
        SafetyCase{"command_substitution", kTemplate, Named("$(id)"), {"mame.exe", "$(id)", "-rompath", kRomDir}},
        SafetyCase{"backquotes", kTemplate, Named("`id`"), {"mame.exe", "`id`", "-rompath", kRomDir}},
        SafetyCase{"ampersand", kTemplate, Named("a&b && c"), {"mame.exe", "a&b && c", "-rompath", kRomDir}},
        SafetyCase{"leading_dash_refused", kTemplate, Named("-listxml"), {}, true},
        SafetyCase{"leading_dash_inside_word_kept", "mame.exe x[ROMNAME]", Named("-y"), {"mame.exe", "x-y"}},
        SafetyCase{"dash_word_of_template_kept", "mame.exe -rom=[ROMNAME]", Named("-y"), {"mame.exe", "-rom=-y"}},
        SafetyCase{"slash_in_name_refused", kTemplate, Named("../etc/passwd"), {}, true},
        SafetyCase{"backslash_in_name_refused", kTemplate, Named(R"(..\..\x)"), {}, true},
        SafetyCase{"dotdot_name_refused", "mame.exe [ROMDIR][ROMNAME]", Named(".."), {}, true},
        SafetyCase{"zero_byte_refused", kTemplate, Named(std::string("a\0b", 3)), {}, true},
        SafetyCase{"placeholder_text_in_value_not_rescanned", kTemplate, Named("[ROMDIR]"),
                   {"mame.exe", "[ROMDIR]", "-rompath", kRomDir}},
        SafetyCase{"quoted_template_word", R"(mame.exe "[ROMDIR][ROMNAME].[ROMEXT]")", Named("pac man"),
                   {"mame.exe", R"(C:\Mame\ROMS\pac man.zip)"}},
        SafetyCase{"twice_replaced_twice", "tool [ROMNAME]-[ROMNAME]", {}, {"tool", "pacman-pacman"}},
        SafetyCase{"lower_case_kept", "tool [romname] [ROMNAME]", {}, {"tool", "[romname]", "pacman"}},
        SafetyCase{"other_brackets_kept", "tool [CONFIG] [ROMEXT]", {}, {"tool", "[CONFIG]", "zip"}},
        SafetyCase{"empty_unquoted_word_dropped", "tool [CLONEOF] x",
                   [] { Values v; v.cloneof = ""; return v; }(), {"tool", "x"}},
        SafetyCase{"empty_quoted_word_kept", R"(tool "[CLONEOF]" x)",
                   [] { Values v; v.cloneof = ""; return v; }(), {"tool", "", "x"}},
        SafetyCase{"empty_program_refused", "[CLONEOF] x", [] { Values v; v.cloneof = ""; return v; }(), {}, true},
        SafetyCase{"folder_with_blanks_stays_one_argument", "tool -rompath [ROMDIR]",
                   [] { Values v; v.romdir = R"(C:\My Roms\)"; return v; }(), {"tool", "-rompath", R"(C:\My Roms\)"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReplacePlaceholdersTest, FirstTokenOfTheListWinsAtAPosition) {
    // Both entries have the same token, so only their order can decide, and the first gives 1. The
    // final [A lacks its bracket, is no token and stays as it is.
    const std::array<Placeholder, 2> table{Placeholder{"[A]", "1"}, Placeholder{"[A]", "2"}};
    EXPECT_EQ(ReplacePlaceholders("x[A]y[A", table), "x1y[A");
}

TEST(ReplacePlaceholdersTest, ValuesAreNotCheckedForLogText) {
    // ExpandCommandLine refuses a Name with a slash, but this function only builds text and starts
    // nothing, so a/b goes through unchanged.
    const std::array<Placeholder, 1> table{Placeholder{"[ROMNAME]", "a/b", ValueKind::Name}};
    EXPECT_EQ(ReplacePlaceholders("RUN [ROMNAME]", table), "RUN a/b");
}

TEST(ExpandPlaceholdersTest, UnusedPlaceholderIsNotChecked) {
    // A clone name that would be refused does not matter to a command that does not use it.
    Values v;
    v.cloneof = "../x";
    const auto table = v.Table();
    const Expansion expansion = ExpandCommandLine("tool [ROMNAME]", table);
    EXPECT_TRUE(expansion.ok()) << expansion.error;
    EXPECT_EQ(expansion.args, (Args{"tool", "pacman"}));
}

TEST(ExpandPlaceholdersTest, AnyNameIsOneArgumentOrRefused) {
    // Whatever a game name holds, it is the one argument it was put in, or the start is refused.
    const std::string alphabet = "a -;&|$()`'\"\\/.[]ROMDIRNAME*~\n\t";
    // Fixed seed, so that a reported name can be met again by running the test once more.
    std::mt19937 random(99);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Starts at 1 because an empty name would drop the unquoted [ROMNAME] word, and the five
    // arguments expected below would be four.
    std::uniform_int_distribution<int> length(1, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string name;
        for (int k = length(random); k > 0; --k)
            name += alphabet[pick(random)];
        const std::array table{Placeholder{"[ROMNAME]", name, ValueKind::Name},
                               Placeholder{"[ROMDIR]", R"(C:\Roms\)"}};
        // The name is used twice under different conditions. Behind the folder in the quoted word
        // a leading dash is harmless, but alone in its word it would be read as an option, and the
        // whole command is refused.
        const Expansion expansion = ExpandCommandLine(R"(tool -x "[ROMDIR][ROMNAME]" [ROMNAME] end)", table);
        if (!expansion.ok()) {
            // A refusal is justified by a separator, by the names . and .. or by a leading dash.
            // Any other refused name fails the test, so the rules cannot quietly become stricter.
            // For example, "a;b" has to be accepted and "-a" may be refused.
            const bool plain = name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
            EXPECT_TRUE(!plain || name.starts_with('-')) << "refused a harmless name: " << name;
            // A refused command has no arguments to compare.
            continue;
        }
        // With the name "a b" the third argument is C:\Roms\a b and the fourth is a b. Brackets
        // and the letters of the tokens are in the alphabet, so a name may even contain
        // placeholder text, which must come back as typed.
        EXPECT_EQ(expansion.args, (Args{"tool", "-x", R"(C:\Roms\)" + name, name, "end"})) << name;
    }
}

} // namespace
} // namespace nivora::process
