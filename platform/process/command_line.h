// platform/process command lines: Windows command-line text as argument vectors, and back.
//
// Settings hold command lines as one text in the Windows form. Nothing here ever hands such a text
// to a shell: it is split into arguments the way a Windows program's start-up code splits its command
// line, and the arguments go to the program as they are. Placeholders (see placeholders.h) are put in
// after the split, so the value of a placeholder always stays inside the argument it was written in.
//
// The split, for the words after the first:
//   - blanks and tabs outside double quotes separate words; runs of them count as one;
//   - a double quote opens or closes a quoted part and is dropped; inside a quoted part a doubled
//     double quote ("") is one literal double quote and the part stays open;
//   - 2n backslashes followed by a double quote give n backslashes, and the quote acts as above;
//     2n+1 backslashes followed by a double quote give n backslashes and a literal double quote;
//     backslashes not followed by a double quote are kept as they are;
//   - a quoted part left open runs to the end of the text.
// The first word is the program and is read the simpler way Windows reads a program name: double
// quotes open and close quoted parts (and are dropped), backslashes are always literal, so
// "C:\Games\" stays a folder path. Blanks before the first word are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivora::process {

// One word of a command line: its text once quotes and escapes are read, and whether any part of it
// was quoted (a quoted word stays an argument even when it is empty).
struct CommandWord {
    std::string text;
    bool quoted = false;
    bool operator==(const CommandWord&) const = default;
};

// The words of TEXT as described above; an empty or blank text gives none.
std::vector<CommandWord> SplitCommandWords(std::string_view text);

// The arguments of TEXT (the words' texts); an empty or blank text gives none.
std::vector<std::string> SplitCommandLine(std::string_view text);

// ARG as it is written into a command line so that the split gives it back: unchanged when it needs
// no quotes (not empty, no blank, tab or double quote) and ALWAYS_QUOTE is false; otherwise enclosed in
// double quotes, with literal double quotes and the backslashes before them escaped.
std::string QuoteArgument(std::string_view arg, bool always_quote = false);

// ARGS joined with single blanks, each quoted as QuoteArgument does; the first in the program-name form
// (enclosed in double quotes when it holds a blank or tab or is empty). SplitCommandLine gives ARGS back
// whenever the first argument holds no double quote. For logs and run-log lines: nothing runs this text.
std::string JoinCommandLine(const std::vector<std::string>& args);

} // namespace nivora::process
