// platform/process placeholders: "[ROMNAME]" and its kind put into a command after the split.
//
// A command template from a setting is split into words first (command_line.h); each placeholder is
// then replaced inside the word it was written in. Whatever a game name, a clone name or a folder
// holds (blanks, quotes, ";", "&", "$(...)", "`"), it never becomes a second argument, a second command
// or a shell construct: there is no shell, and the value stays inside its word. Beyond that:
//   - the replacement is one pass from left to right: every occurrence of a token is replaced
//     (case-sensitive, "[romname]" stays as written); text that a value brings in is never scanned
//     again, so a game named "[ROMDIR]" stays "[ROMDIR]";
//   - an argument whose template did not start with '-' must not start with '-' once the values are in,
//     so no value can turn into an option of the program;
//   - a Name value (a game or clone name) must be a plain name: no '/', no '\', not "." or "..", so
//     ROMDIR + name never leaves the folder;
//   - no value may hold a zero byte (an argument cannot carry one);
//   - a word that was not quoted in the template and is empty once the values are in is dropped, as
//     Windows drops it when the text is split after the replacement ("mame [CLONEOF]" for a game
//     without a parent passes no argument; "mame \"[CLONEOF]\"" passes an empty one).
//   - the first word, the program, must not be empty once the values are in.
// An expansion that breaks one of these rules gives an error text and no arguments; the caller shows
// it as a failed start.
// A command without a template (the emulator's file and one game argument) needs no split at all:
// its argument vector is {file, argument}, one argument whether QUOTEPARAMS asks for quotes or not
// (a blank in a folder name never splits it). QUOTEPARAMS then only decides how the run-log line
// writes it: JoinCommandLine's first word, a blank, then QuoteArgument(argument, true) or the
// argument as it is. As on Windows, an empty argument is passed when it is quoted ({file, ""}) and
// left out when it is not ({file}).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/command_line.h"

namespace nivora::process {

enum class ValueKind {
    Text, // a setting's text (a folder, an extension, a configuration name): put in as written
    Name, // a game or clone name: must be a plain name (see above)
};

struct Placeholder {
    std::string_view token; // "[ROMNAME]"
    std::string_view value;
    ValueKind kind = ValueKind::Text;
};

struct Expansion {
    std::vector<std::string> args; // empty on error
    std::string error;             // "" on success
    bool ok() const { return error.empty(); }
};

// TEXT with every token of PLACEHOLDERS replaced in one left-to-right pass (at each position the
// first token of the list that matches is taken). No checks: for one argument or for log text.
std::string ReplacePlaceholders(std::string_view text, std::span<const Placeholder> placeholders);

// The arguments of WORDS with the placeholders replaced, checked and empty unquoted words dropped.
Expansion ExpandPlaceholders(std::span<const CommandWord> words, std::span<const Placeholder> placeholders);

// SplitCommandWords(TEMPLATE_TEXT) expanded as above.
Expansion ExpandCommandLine(std::string_view template_text, std::span<const Placeholder> placeholders);

} // namespace nivora::process
