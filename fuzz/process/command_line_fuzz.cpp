// Command lines from settings, and game names put into them: the split, the join back and the
// placeholder expansion never crash, a join splits back into the same arguments, and a name never
// adds an argument.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/process/command_line.h"
#include "platform/process/placeholders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto cut = bytes.find('\n');
    const std::string_view line = bytes.substr(0, cut);
    const std::string_view name = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);

    const auto args = nivora::process::SplitCommandLine(line);
    if (!args.empty() && line.find('\0') == std::string_view::npos &&
        nivora::process::SplitCommandLine(nivora::process::JoinCommandLine(args)) != args)
        std::abort();  // a joined command line splits back into the same arguments
    const nivora::process::Placeholder placeholders[] = {
        {"[ROMNAME]", name, nivora::process::ValueKind::Name},
        {"[ROMDIR]", "C:\\Games\\", nivora::process::ValueKind::Text},
        {"[ROMEXT]", "zip", nivora::process::ValueKind::Text},
        {"[CLONEOF]", name, nivora::process::ValueKind::Name},
    };
    const auto expansion = nivora::process::ExpandCommandLine(line, placeholders);
    // Whatever the game name holds, it never adds an argument to the template's words.
    if (expansion.ok() && expansion.args.size() > args.size()) std::abort();
    return 0;
}
