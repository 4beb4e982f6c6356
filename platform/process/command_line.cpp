// platform/process command lines: the Windows split and its reverse.
#include "platform/process/command_line.h"

namespace nivora::process {
namespace {

// Turns one command text into words and writes arguments back as one text. The split moves a
// single index through the text: SkipBlanks brings it to a word, ReadProgramWord takes the first
// word and ReadArgumentWord the later ones, and each leaves the index on the blank that ended the
// word or at the end. QuoteArgument applies the backslash rules of ReadArgumentWord in reverse,
// while JoinCommandLine writes the first word without escapes, because the program reader knows
// none.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

// The program word: quotes toggle and are dropped, backslashes are literal.
CommandWord ReadProgramWord(std::string_view text, std::size_t& i) {
    CommandWord word;
    bool in_quotes = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            in_quotes = !in_quotes;
            word.quoted = true;
        } else if (!in_quotes && IsBlank(c)) {
            break;
        } else {
            word.text += c;
        }
    }
    return word;
}

CommandWord ReadArgumentWord(std::string_view text, std::size_t& i) {
    CommandWord word;
    bool in_quotes = false;
    while (i < text.size()) {
        const char c = text[i];
        if (!in_quotes && IsBlank(c))
            break;
        if (c == '\\') {
            std::size_t run = 0;
            // The whole run is counted first, since what the backslashes mean depends on the
            // character after them.
            while (i < text.size() && text[i] == '\\') {
                ++run;
                ++i;
            }
            if (i < text.size() && text[i] == '"') {
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash and leave the quote as a delimiter.
                word.text.append(run / 2, '\\');
                if (run % 2 == 1) {
                    word.text += '"';
                    ++i;
                }
                // An even run leaves the quote to be read as a delimiter on the next turn.
            } else {
                word.text.append(run, '\\');
            }
        } else if (c == '"') {
            word.quoted = true;
            // "a""b" gives a"b as one word. Outside a quoted part, "" opens and closes at once and
            // leaves an empty word marked as quoted.
            if (in_quotes && i + 1 < text.size() && text[i + 1] == '"') {
                word.text += '"';
                i += 2;
            } else {
                in_quotes = !in_quotes;
                ++i;
            }
        } else {
            word.text += c;
            ++i;
        }
    }
    return word;
}

bool NeedsQuotes(std::string_view arg) {
    if (arg.empty())
        return true;
    for (char c : arg) {
        if (IsBlank(c) || c == '"')
            return true;
    }
    return false;
}

} // namespace

std::vector<CommandWord> SplitCommandWords(std::string_view text) {
    std::vector<CommandWord> words;
    std::size_t i = SkipBlanks(text, 0);
    if (i == text.size())
        return words;
    words.push_back(ReadProgramWord(text, i));
    while (true) {
        i = SkipBlanks(text, i);
        // Trailing blanks end here instead of adding an empty last word.
        if (i == text.size())
            break;
        words.push_back(ReadArgumentWord(text, i));
    }
    return words;
}

std::vector<std::string> SplitCommandLine(std::string_view text) {
    std::vector<std::string> args;
    for (auto& word : SplitCommandWords(text))
        args.push_back(std::move(word.text));
    return args;
}

std::string QuoteArgument(std::string_view arg, bool always_quote) {
    if (!always_quote && !NeedsQuotes(arg))
        return std::string(arg);
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // For a\"b the one pending backslash becomes three, which the split reads as one
            // backslash and a literal quote.
            out.append(backslashes * 2 + 1, '\\');
        } else {
            // Backslashes before an ordinary character are literal to the split, so they go out
            // undoubled.
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out += c;
    }
    // Backslashes before the closing quote are doubled so that they stay literal.
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

std::string JoinCommandLine(const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i == 0) {
            const std::string& program = args[0];
            const bool quote = program.empty() || program.find_first_of(" \t") != std::string::npos;
            out += quote ? "\"" + program + "\"" : program;
        } else {
            out += ' ';
            out += QuoteArgument(args[i]);
        }
    }
    return out;
}

} // namespace nivora::process
