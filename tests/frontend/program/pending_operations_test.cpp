// The pending operations: each one says once that it was reached, and the list of them only
// shrinks (the checked-in list beside this test names every one).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/program/pending_operations.h"
#include "platform/system/system.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> NamesInSource() {
    const std::string text = ReadText(std::string(NIVORA_SOURCE_DIR) + "/frontend/program/pending_operations.cpp");
    const std::regex reached(R"re(Reached\("([^"]+)"\))re");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reached); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

std::vector<std::string> CheckedInNames() {
    std::istringstream in(ReadText(std::string(NIVORA_SOURCE_DIR) + "/tests/frontend/program/pending_operations.txt"));
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

class TraceRecorder {
public:
    TraceRecorder() {
        nivora::sys::SetTraceHook([this](std::string_view text) { lines.emplace_back(text); });
    }
    ~TraceRecorder() { nivora::sys::SetTraceHook({}); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines) n += line == text ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

}  // namespace

TEST(PendingOperations, TheListOnlyShrinks) {
    const std::vector<std::string> in_source = NamesInSource();
    const std::vector<std::string> checked_in = CheckedInNames();
    ASSERT_FALSE(checked_in.empty());
    // A new pending operation is a behaviour left out: it is not added to the list.
    for (const auto& name : in_source)
        EXPECT_NE(std::find(checked_in.begin(), checked_in.end(), name), checked_in.end())
            << name << " is pending but not in the checked-in list";
    // An operation built since leaves the checked-in list with it, so the count stays exact.
    for (const auto& name : checked_in)
        EXPECT_NE(std::find(in_source.begin(), in_source.end(), name), in_source.end())
            << name << " is built now: take it off tests/frontend/program/pending_operations.txt";
    EXPECT_EQ(in_source.size(), checked_in.size());
}

TEST(PendingOperations, EachTracesItsNameOnce) {
    TraceRecorder trace;
    CPendingOperations pending;
    for (int i = 0; i < 3; ++i) {
        pending.RunScreenSaver();
    }
    EXPECT_EQ(trace.Count("#PENDING Overlay.RunScreenSaver\r\n"), 1);
    EXPECT_EQ(trace.lines.size(), 1u);
}
