// platform/process placeholders: replacement inside arguments, with the argument-safety checks.
#include "platform/process/placeholders.h"

namespace nivora::process {
namespace {

// Why VALUE may not stand for its placeholder; "" when it may.
std::string ValueProblem(const Placeholder& placeholder) {
    const std::string_view value = placeholder.value;
    const std::string token(placeholder.token);
    if (value.find('\0') != std::string_view::npos)
        return token + " holds a zero byte";
    if (placeholder.kind == ValueKind::Name) {
        // Both separators are refused, although a backslash is an ordinary file name character on
        // Linux.
        if (value.find_first_of("/\\") != std::string_view::npos) {
            return token + " \"" + std::string(value) + "\" holds a folder separator";
        }
        if (value == "." || value == "..")
            return token + " \"" + std::string(value) + "\" names a folder";
    }
    return {};
}

// The empty token is ruled out first, because find would report it in every text.
bool UsedIn(std::string_view text, std::string_view token) {
    return !token.empty() && text.find(token) != std::string_view::npos;
}

} // namespace

std::string ReplacePlaceholders(std::string_view text, std::span<const Placeholder> placeholders) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Placeholder* match = nullptr;
        if (text[i] == '[') {
            for (const auto& placeholder : placeholders) {
                // List order decides when two tokens match here: with "[A" before "[A]", the
                // shorter one is taken and the "]" stays in the text.
                if (!placeholder.token.empty() && text.substr(i).starts_with(placeholder.token)) {
                    match = &placeholder;
                    break;
                }
            }
        }
        if (match != nullptr) {
            out += match->value;
            i += match->token.size();
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

Expansion ExpandPlaceholders(std::span<const CommandWord> words, std::span<const Placeholder> placeholders) {
    Expansion result;
    for (const auto& placeholder : placeholders) {
        bool used = false;
        for (const auto& word : words)
            used = used || UsedIn(word.text, placeholder.token);
        // A value is checked only if the template uses its token, so an unsuitable clone name does
        // not stop a command that never mentions it.
        if (!used)
            continue;
        if (std::string problem = ValueProblem(placeholder); !problem.empty()) {
            result.error = std::move(problem);
            return result;
        }
    }
    std::vector<std::string> args;
    for (const auto& word : words) {
        std::string arg = ReplacePlaceholders(word.text, placeholders);
        // ARGS is empty only while the first word is handled, since that word is either pushed or
        // ends the expansion. A quoted empty program is refused too, because this test comes
        // before the one for quotes.
        if (args.empty() && arg.empty()) {
            result.error = "the command names no program";
            return result;
        }
        if (arg.empty() && !word.quoted)
            continue;
        // With the value "-x", the word [ROMNAME] is refused, but -rom[ROMNAME] passes because the
        // template itself wrote the dash.
        if (arg.starts_with('-') && !word.text.starts_with('-')) {
            result.error = "the argument \"" + arg + "\" would become an option of the program";
            return result;
        }
        args.push_back(std::move(arg));
    }
    // Arguments are handed over only after every word passed, so an error never comes with a
    // partial list.
    result.args = std::move(args);
    return result;
}

Expansion ExpandCommandLine(std::string_view template_text, std::span<const Placeholder> placeholders) {
    const std::vector<CommandWord> words = SplitCommandWords(template_text);
    return ExpandPlaceholders(words, placeholders);
}

} // namespace nivora::process
