/*
 * Turns MAME's XML list into MachineRecord values through expat callbacks. Both readers cut their
 * input into chunks and push them through ListingParser::Feed; expat then calls OnStart and OnEnd,
 * which fill one record and hand it to the callback when the game's element closes. The depth
 * counters tell which element is the game's own, and two flags decide how its end is counted.
 * Because records go out during the parse, a caller may already have received games when the
 * summary comes back with ok false.
 */
#include "studio/hardware/rules/mame_xml.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files/files.h"
#include "studio/hardware/rules/control_table.h"

namespace nivora::studio::hardware {

namespace {

// Expat passes attributes as one flat array, name then value, ended by a null pointer, hence the
// step of 2. The answer points into expat's memory and is good only during the handler call, so
// callers copy what they keep.
const char* Attr(const XML_Char** attrs, const char* name) {
    for (int i = 0; attrs[i] != nullptr; i += 2)
        if (std::strcmp(attrs[i], name) == 0) return attrs[i + 1];
    return nullptr;
}

// A whole number at the start of TEXT ("2", "10"); FALLBACK when absent or none.
int Count(const char* text, int fallback) {
    if (text == nullptr) return fallback;
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    // Parsing stops at the first non-digit, so "4x" gives 4, while "", "x", "+2" and a number too
    // large for int give FALLBACK. "-3" does parse and is turned down by the sign test, so a
    // negative result can only be the caller's own fallback.
    if (error != std::errc() || ptr == text || value < 0) return fallback;
    return value;
}

bool IsYes(const char* text) { return text != nullptr && std::strcmp(text, "yes") == 0; }
bool IsNo(const char* text) { return text != nullptr && std::strcmp(text, "no") == 0; }

class ListingParser {
  public:
    explicit ListingParser(const GameCallback& on_game) : on_game_(on_game), parser_(XML_ParserCreate(nullptr)) {
        // Expat hands this pointer back to the static handlers, so the object must stay at its
        // address while the parser lives; copying is deleted for that reason, and because two
        // copies would free one parser twice.
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &ListingParser::Start, &ListingParser::End);
    }
    ~ListingParser() { XML_ParserFree(parser_); }
    ListingParser(const ListingParser&) = delete;
    ListingParser& operator=(const ListingParser&) = delete;

    // False once the parse failed or was stopped.
    bool Feed(const char* data, std::size_t size, bool last) {
        // The cast to int holds since the readers pass at most 65536 or 262144 bytes at a time.
        // Only with LAST set can expat report an element left open at the end of the input.
        if (XML_Parse(parser_, data, static_cast<int>(size), last ? 1 : 0) != XML_STATUS_ERROR) return true;
        // A stop asked for in OnEnd also makes XML_Parse return an error; the flag keeps it from
        // being reported as bad XML, so error stays empty.
        if (!summary_.cancelled) {
            summary_.error = "line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                             XML_ErrorString(XML_GetErrorCode(parser_));
        }
        return false;
    }

    ListingSummary& summary() { return summary_; }

  private:
    static void Start(void* self, const XML_Char* name, const XML_Char** attrs) {
        static_cast<ListingParser*>(self)->OnStart(name, attrs);
    }
    static void End(void* self, const XML_Char* name) { static_cast<ListingParser*>(self)->OnEnd(name); }

    void OnStart(const char* name, const XML_Char** attrs) {
        ++depth_;
        if (game_depth_ == 0) {
            if (std::strcmp(name, "machine") != 0 && std::strcmp(name, "game") != 0) return;
            // With the root at depth 1 and a machine at depth 2, this holds 2 until that machine
            // ends; the ends of its input (3) and control (4) do not match it and leave the record
            // open.
            game_depth_ = depth_;
            record_ = MachineRecord{};
            // An absent attribute is neither yes nor no, so a game without "runnable" is kept.
            skip_ = IsYes(Attr(attrs, "isdevice")) || IsYes(Attr(attrs, "isbios")) || IsNo(Attr(attrs, "runnable"));
            const char* game_name = Attr(attrs, "name");
            record_.name = files::ToLowerAscii(game_name ? game_name : "");
            // The name is already lower case here, so "PacMan" passes as "pacman". An entry
            // skipped for another reason is not tested and counts under skipped, not as a bad
            // name.
            if (!skip_ && !IsPlainRomName(record_.name)) {
                bad_name_ = true;
                skip_ = true;
            }
            return;
        }
        if (skip_) return;
        if (std::strcmp(name, "input") == 0 && !in_input_) {
            in_input_ = true;
            record_.players = Count(Attr(attrs, "players"), 0);
            record_.coins = Count(Attr(attrs, "coins"), 0);
            // The fallback -1 keeps "no attribute" apart from a stated 0 buttons.
            record_.input_buttons = Count(Attr(attrs, "buttons"), -1);
            if (const char* control = Attr(attrs, "control")) record_.input_control = ControlValue(control, "");
        } else if (std::strcmp(name, "control") == 0 && in_input_) {
            ListedControl control;
            const char* type = Attr(attrs, "type");
            const char* ways = Attr(attrs, "ways");
            control.value = ControlValue(type ? type : "", ways ? ways : "");
            control.player = Count(Attr(attrs, "player"), 0);
            control.buttons = Count(Attr(attrs, "buttons"), -1);
            record_.controls.push_back(std::move(control));
        }
    }

    void OnEnd(const char* name) {
        if (game_depth_ != 0 && depth_ == game_depth_) {
            game_depth_ = 0;
            in_input_ = false;
            if (bad_name_) {
                ++summary_.bad_name_count;
                // The list is capped but the count is not: 25 refused names give 20 entries and a
                // count of 25.
                if (summary_.bad_names.size() < 20) summary_.bad_names.push_back(record_.name);
            } else if (skip_) {
                ++summary_.skipped;
            } else {
                ++summary_.games;
                if (!on_game_(record_)) {
                    summary_.cancelled = true;
                    // XML_FALSE makes the stop final rather than a pause that could be resumed.
                    XML_StopParser(parser_, XML_FALSE);
                }
            }
            // OnStart sets skip_ afresh for each game but only ever raises bad_name_, so without
            // this reset every later game would be counted as badly named.
            bad_name_ = false;
            skip_ = false;
        } else if (std::strcmp(name, "input") == 0) {
            in_input_ = false;
        }
        // Lowered only after the comparison above, to match OnStart, which raises it before
        // storing game_depth_.
        --depth_;
    }

    // A reference, so the callback must outlive the parser; both readers keep the parser local to
    // the call that received it.
    const GameCallback& on_game_;
    XML_Parser parser_;
    ListingSummary summary_;
    MachineRecord record_;
    int depth_ = 0;
    int game_depth_ = 0;
    bool in_input_ = false;
    bool skip_ = false;
    bool bad_name_ = false;
};

} // namespace

bool IsPlainRomName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

ListingSummary ReadMameListingText(std::string_view text, const GameCallback& on_game) {
    ListingParser parser(on_game);
    constexpr std::size_t kChunk = 1 << 16;
    bool ok = true;
    std::size_t at = 0;
    do {
        // A text of 150000 bytes goes in as 65536, 65536 and 18928 bytes, and only the third is
        // marked last.
        const std::size_t n = std::min(kChunk, text.size() - at);
        ok = parser.Feed(text.data() + at, n, at + n == text.size());
        at += n;
    } while (ok && at < text.size());
    if (ok && text.empty()) ok = parser.Feed("", 0, true);
    parser.summary().ok = ok;
    return parser.summary();
}

ListingSummary ReadMameListing(std::string_view path, const GameCallback& on_game,
                               const ProgressCallback& on_progress) {
    const auto native = files::Resolve(path, files::EntryKind::File);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(native ? std::fopen(native->c_str(), "rb") : nullptr,
                                                         &std::fclose);
    if (!file) {
        ListingSummary failed;
        failed.error = "cannot open \"" + std::string(path) + "\"";
        return failed;
    }
    std::uint64_t total = 0;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        // ftell answers -1 on failure, which becomes 0. The total is used for progress only, so
        // reading goes on without it.
        total = static_cast<std::uint64_t>(std::max(0L, std::ftell(file.get())));
        std::fseek(file.get(), 0, SEEK_SET);
    }
    ListingParser parser(on_game);
    std::vector<char> buffer(1 << 18);
    std::uint64_t done = 0;
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (n == 0 && std::ferror(file.get())) {
            parser.summary().error = "cannot read \"" + std::string(path) + "\"";
            ok = false;
            break;
        }
        done += n;
        // A file of exactly 524288 bytes fills the buffer twice without reaching its end; the
        // third read gets 0 bytes and sets the end mark, and that empty chunk is fed as the last
        // one.
        const bool last = n < buffer.size() && std::feof(file.get());
        ok = parser.Feed(buffer.data(), n, last);
        if (on_progress) on_progress(done, total);
        if (!ok || last) break;
    }
    parser.summary().ok = ok;
    return parser.summary();
}

} // namespace nivora::studio::hardware
