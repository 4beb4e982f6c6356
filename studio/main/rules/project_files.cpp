/*
 * Turns screen records into the text lines of the project files and back, and works out which
 * display-name lines a save has to add. RecordLines and ParseRecordLines are a pair: the reader
 * takes the fields by position, so the order in which the writer emits its five lines is the file
 * format. Number rejects bad integers by throwing, which ends the parse with no partial result.
 * UpdateDisplayNames works on lines alone; reading and writing the files is left to the caller.
 */
#include "studio/main/rules/project_files.h"

#include <charconv>
#include <set>

#include "platform/files/files.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

namespace {

std::string ValueOf(const std::string& line) {
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

// The whole text has to be one decimal 32-bit integer: "12" and "+12" give 12, while "", "12 " and
// "3000000000" throw. The plus sign is skipped by hand because std::from_chars does not accept
// one.
std::int32_t Number(const std::string& text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        throw StudioError("'" + text + "' is not a valid integer value");
    return value;
}

} // namespace

std::vector<std::string> RecordLines(const std::vector<TScreenObject>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) {
        out.push_back("name=" + r.Name);
        out.push_back("config=" + r.Config);
        out.push_back("type=" + std::to_string(r.ScreenType));
        // An active screen is written as -1; ParseRecordLines takes any non-zero number as active
        // and stores 1.
        out.push_back(std::string("actif=") + (r.Actif ? "-1" : "0"));
        out.push_back("icone=" + std::to_string(r.Icone));
    }
    return out;
}

std::vector<TScreenObject> ParseRecordLines(const std::vector<std::string>& lines) {
    std::vector<TScreenObject> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("name")) continue;
        // Lines past the end read as empty text, so a record cut off before its icone line reaches
        // Number("") and throws instead of loading half filled.
        auto at = [&](std::size_t k) { return i + k < lines.size() ? ValueOf(lines[i + k]) : std::string(); };
        TScreenObject r;
        r.Name = at(0);
        r.Config = at(1);
        r.ScreenType = Number(at(2));
        r.Actif = Number(at(3)) != 0 ? 1 : 0;
        r.Icone = Number(at(4));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<std::string> UpdateDisplayNames(const std::vector<std::string>& existing,
                                            const std::vector<TScreenObject>& screens) {
    std::set<std::string> keys;
    for (const auto& line : existing) {
        // Dropping the last character removes the closing quote, and the cut at the first
        // blank-and-quote removes the name: PUZZLE.LIST "My Games" leaves PUZZLE.LIST, which is
        // stored in capitals for the comparison below.
        std::string key = line.empty() ? line : line.substr(0, line.size() - 1);
        const auto at = key.find(" \"");
        if (at != std::string::npos) key = key.substr(0, at);
        keys.insert(files::ToUpperAscii(key));
    }
    std::vector<std::string> out = existing;
    for (const auto& s : screens) {
        const std::string key = DisplayNameKey(s);
        bool present = keys.count(files::ToUpperAscii(key)) != 0;
        // A launcher named PUZZLE has the key $run$_PUZZLE.LIST; an existing line for PUZZLE.LIST
        // also counts, so no second line is added for it.
        if (IsLauncherFile(s.Config) && key.starts_with(kLauncherPrefix))
            present = present || keys.count(files::ToUpperAscii(key.substr(kLauncherPrefix.size()))) != 0;
        if (!present) out.push_back(key + " \"" + s.Name + "\"");
    }
    return out;
}

} // namespace nivora::studio
