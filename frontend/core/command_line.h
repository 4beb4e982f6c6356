// The front end's command tail: "testscreen:" followed by a configuration path, or "preview:"
// followed by a layout file path, with "O:2" or "O:3" anywhere choosing the preview orientation.
// A word is taken only when it stands after the first character of the tail: the studio always
// writes it behind a "-" ("-testscreen:...").
#pragma once

#include <string>
#include <string_view>

struct CommandTail {
    std::string start_config_arg;     // the text after "testscreen:", or "DONT_TOUCH.CFG" for a preview
    bool start_config_given = false;  // "testscreen:" or "preview:" was found
    std::string preview_layout_path;  // everything after "preview:"
    bool preview_mode = false;
    int preview_variant = 1;  // 1, 2 with "O:2", 3 with "O:3" ("O:3" wins)
};

CommandTail ParseCommandTail(std::string_view tail);

// The command tail of a program started with ARGC/ARGV: the arguments after the program name joined
// by single blanks.
std::string JoinCommandTail(int argc, const char* const* argv);
