// platform/files: ASCII case folding, wildcard patterns, NTFS order and line splitting.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

#include <functional>

namespace nivora::files {
namespace {

constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// '*' and '?' against NAME without regard to ASCII case. One backtrack point is enough: a later '*'
// can absorb whatever an earlier one would have, so only the last '*' ever needs to be retried.
bool MatchStars(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;  // position of the last '*' seen
    std::size_t resume = 0;                     // where in NAME that '*' stopped absorbing
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || UpperAscii(pattern[p]) == UpperAscii(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (MatchStars(pattern, name)) return true;
    // As on Windows, a pattern ending in ".*" also matches names that have nothing after the part
    // before it: "*.*" matches "README", "GAME.*" matches "GAME".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
        return MatchStars(pattern.substr(0, pattern.size() - 2), name);
    }
    return false;
}

bool NtfsLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(UpperAscii(x)) < static_cast<unsigned char>(UpperAscii(y));
    });
}

void ForEachLine(std::string_view bytes, const std::function<void(std::string_view line)>& fn) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            fn(bytes.substr(start));
            break;
        }
        fn(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    ForEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool IsAbsolutePath(std::string_view windows_path) {
    if (windows_path.empty()) return false;
    if (windows_path[0] == '\\' || windows_path[0] == '/') return true;
    const char c = UpperAscii(windows_path[0]);
    return windows_path.size() >= 2 && c >= 'A' && c <= 'Z' && windows_path[1] == ':';
}

}  // namespace nivora::files
