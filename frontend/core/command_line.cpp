#include "frontend/core/command_line.h"

namespace {

// Position of WORD in TAIL when it stands after the first character, else npos.
std::size_t FindOption(std::string_view tail, std::string_view word) {
    const auto at = tail.find(word);
    return at == 0 ? std::string_view::npos : at;
}

}  // namespace

CommandTail ParseCommandTail(std::string_view tail) {
    CommandTail result;
    if (const auto at = FindOption(tail, "testscreen:"); at != std::string_view::npos) {
        result.start_config_arg = std::string(tail.substr(at + 11));
        result.start_config_given = true;
    }
    if (const auto at = FindOption(tail, "preview:"); at != std::string_view::npos) {
        result.start_config_arg = "DONT_TOUCH.CFG";
        result.preview_layout_path = std::string(tail.substr(at + 8));
        result.start_config_given = true;
        result.preview_mode = true;
        result.preview_variant = 1;
        if (tail.find("O:2") != std::string_view::npos) result.preview_variant = 2;
        if (tail.find("O:3") != std::string_view::npos) result.preview_variant = 3;
    }
    return result;
}

std::string JoinCommandTail(int argc, const char* const* argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}
