// Helpers of the layout tests: protected item-format texts made from plain lines, a layout folder held
// in memory, and the layout fixtures.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/display/layout_fields.h"
#include "frontend/display/layout_protection.h"
#include "frontend/display/layout_text.h"

namespace nivora::testing {

// "tal=01" and LINES protected in the item format's manner with CONSTANTS.
inline std::string ItemLayout(const std::vector<std::string>& lines,
                              const nivora::layout::LayoutProtection& constants = nivora::layout::kDefaultLayoutProtection) {
    return nivora::layout::ProtectLayoutText("tal=01", lines, nivora::layout::ProtectionManner::Second, constants);
}

// A layout folder "C:\lay\" whose files are FILES (by name); the paths asked for are recorded.
struct MemoryFolder {
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;

    LayoutFolder Folder() {
        return {"C:\\lay\\", [this](const std::string& path) -> std::optional<std::string> {
                    asked.push_back(path);
                    if (path.rfind("C:\\lay\\", 0) != 0) return std::nullopt;
                    const auto it = files.find(path.substr(7));
                    if (it == files.end()) return std::nullopt;
                    return it->second;
                }};
    }
};

// The bytes of tests/fixtures/layout/NAME ("" when missing, which the tests then notice).
inline std::string LayoutFixture(const std::string& name) {
    std::ifstream in(std::string(NIVORA_FIXTURES) + "/layout/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace nivora::testing
