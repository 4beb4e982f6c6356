#include "frontend/display/layout_protection.h"

#include <algorithm>
#include <array>

#include "frontend/display/layout_text.h"
#include "platform/system/system.h"

namespace nivora::layout {

namespace {

// No key of either format is longer than this; longer texts before "=" are never keys.
constexpr std::size_t kLongestKey = 48;

struct LineEvidence {
    std::bitset<256> known;
    std::vector<std::uint8_t> known_list;  // the same amounts as a list
    int comment_amount = -1;               // the amount that makes the line start with "//", if any
};

LineEvidence Evidence(std::string_view line, KnownLayoutKeyTest known) {
    LineEvidence e;
    e.known = KnownAmounts(line, known);
    for (int a = 0; a < 256; ++a)
        if (e.known.test(static_cast<std::size_t>(a))) e.known_list.push_back(static_cast<std::uint8_t>(a));
    if (line.size() >= 2 && line[0] == line[1])
        e.comment_amount = static_cast<std::uint8_t>(static_cast<std::uint8_t>(line[0]) - '/');
    return e;
}

bool IsCommentUnder(const LineEvidence& e, std::uint8_t amount) { return e.comment_amount == amount; }

}  // namespace

std::uint8_t ProtectionAmount(ProtectionManner manner, const LayoutProtection& constants, std::uint32_t counter) {
    std::uint32_t base = counter;
    if (manner == ProtectionManner::Second) base = counter % std::max<std::uint32_t>(constants.modulus, 1);
    return static_cast<std::uint8_t>(base + constants.offset);
}

std::string UnprotectLine(std::string_view line, std::uint8_t amount) {
    std::string out(line);
    for (auto& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) - amount);
    return out;
}

std::string ProtectLine(std::string_view line, std::uint8_t amount) {
    std::string out(line);
    for (auto& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
    return out;
}

std::string ProtectLayoutText(std::string_view header_line, std::span<const std::string> lines,
                              ProtectionManner manner, const LayoutProtection& constants) {
    std::string out(header_line);
    out += "\r\n";
    std::uint32_t counter = 1;
    for (const auto& line : lines) {
        out += ProtectLine(line, ProtectionAmount(manner, constants, counter));
        out += "\r\n";
        if (!IsLayoutComment(line)) ++counter;
    }
    return out;
}

std::bitset<256> KnownAmounts(std::string_view line, KnownLayoutKeyTest known) {
    std::bitset<256> result;
    const std::size_t limit = std::min(line.size(), kLongestKey + 1);
    char key[kLongestKey + 1];
    // Keys of both formats start with a letter and hold only letters, digits and "_": other amounts
    // are dropped at the first character that could not be part of a key.
    auto is_letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto is_key_char = [&](char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '_'; };
    for (int amount = 0; amount < 256 && limit > 0; ++amount) {
        const auto a = static_cast<std::uint8_t>(amount);
        if (!is_letter(static_cast<char>(static_cast<std::uint8_t>(line[0]) - a))) continue;
        for (std::size_t j = 0; j < limit; ++j) {
            const char c = static_cast<char>(static_cast<std::uint8_t>(line[j]) - a);
            if (c == '=') {
                if (known(std::string_view(key, j))) result.set(a);
                break;
            }
            if (!is_key_char(c)) break;
            key[j] = c;
        }
    }
    return result;
}

namespace {

struct Guess {
    LayoutProtection constants = kDefaultLayoutProtection;
    bool settled = true;
    bool found = false;
};

Guess GuessConstants(std::span<const std::string> lines, ProtectionManner manner, KnownLayoutKeyTest known) {
    const std::size_t window = std::min(lines.size(), kLayoutProtectionWindow);
    std::vector<LineEvidence> evidence;
    evidence.reserve(window);
    bool any = false;
    for (std::size_t i = 0; i < window; ++i) {
        evidence.push_back(Evidence(lines[i], known));
        any = any || evidence.back().known.any();
    }
    Guess guess;
    if (!any) return guess;  // nothing to go by: the default constants

    // Candidate moduli: 0 for "larger than every counter of the window", then 1 to the window size.
    const std::uint32_t max_modulus = manner == ProtectionManner::Second ? static_cast<std::uint32_t>(window) : 0;
    int best_score = -1;
    bool best_is_default = false;
    LayoutProtection best{};
    for (std::uint32_t modulus = 0; modulus <= max_modulus; ++modulus) {
        auto base_of = [modulus](std::uint32_t counter) { return modulus != 0 ? counter % modulus : counter; };
        // Under most offsets no line of the window reads as a comment, so line i has counter i + 1 and
        // the scores of all those offsets come from the known amounts at once. Only an offset that
        // turns some line into a comment can shift the counters; such offsets are scored line by line.
        std::array<int, 256> scores{};
        std::bitset<256> shifting;
        for (std::size_t i = 0; i < evidence.size(); ++i) {
            const auto base = static_cast<std::uint8_t>(base_of(static_cast<std::uint32_t>(i + 1)));
            const LineEvidence& e = evidence[i];
            if (e.comment_amount >= 0) shifting.set(static_cast<std::uint8_t>(e.comment_amount - base));
            for (const std::uint8_t a : e.known_list) ++scores[static_cast<std::uint8_t>(a - base)];
        }
        for (int offset = 0; offset < 256; ++offset) {
            if (!shifting.test(static_cast<std::size_t>(offset))) continue;
            int score = 0;
            std::uint32_t counter = 1;
            for (const auto& e : evidence) {
                const auto amount = static_cast<std::uint8_t>(base_of(counter) + static_cast<std::uint32_t>(offset));
                if (IsCommentUnder(e, amount)) continue;
                if (e.known.test(amount)) ++score;
                ++counter;
            }
            scores[static_cast<std::size_t>(offset)] = score;
        }
        for (int offset = 0; offset < 256; ++offset) {
            const int score = scores[static_cast<std::size_t>(offset)];
            const bool is_default = offset == kDefaultLayoutProtection.offset &&
                                    (manner == ProtectionManner::First || modulus == kDefaultLayoutProtection.modulus);
            // Ties go to the default constants, then to the first candidate (unsettled modulus first).
            if (score > best_score || (score == best_score && is_default && !best_is_default)) {
                best_score = score;
                best = {static_cast<std::uint8_t>(offset), modulus};
                best_is_default = is_default;
            }
        }
    }
    guess.found = true;
    guess.constants.offset = best.offset;
    if (manner == ProtectionManner::First) {
        guess.constants.modulus = kDefaultLayoutProtection.modulus;
    } else if (best.modulus == 0) {
        guess.constants.modulus = 0xFFFFFFFFu;  // no wrap seen yet
        guess.settled = false;
    } else {
        guess.constants.modulus = best.modulus;
    }
    return guess;
}

bool ReadsAsKnown(std::string_view undone, KnownLayoutKeyTest known) {
    const auto kv = SplitLayoutKeyValue(undone);
    return kv.key.size() != undone.size() && known(kv.key);
}

}  // namespace

UnprotectResult UnprotectLayoutLines(std::span<const std::string> lines, ProtectionManner manner,
                                     KnownLayoutKeyTest known) {
    const Guess guess = GuessConstants(lines, manner, known);
    UnprotectResult result;
    result.constants = guess.constants;
    result.found = guess.found;
    result.lines.reserve(lines.size());
    bool settled = guess.settled || manner != ProtectionManner::Second;

    // While the modulus is open: where to start again once it is settled.
    std::size_t resume_index = 0;
    std::uint32_t resume_counter = 1;
    std::uint32_t verified_counter = 0;
    int attempts_left = 16;

    std::uint32_t counter = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string undone = UnprotectLine(lines[i], ProtectionAmount(manner, result.constants, counter));
        if (!settled) {
            if (ReadsAsKnown(undone, known)) {
                verified_counter = counter;
                resume_index = i + 1;
                resume_counter = counter + 1;
            } else if (attempts_left > 0 && counter > verified_counter) {
                const auto amounts = KnownAmounts(lines[i], known);
                if (amounts.any()) {
                    --attempts_left;
                    // The counter has wrapped after the last line that read well: the modulus is the
                    // smallest one past that line under which this line reads as a known key.
                    constexpr std::uint32_t kMaxSearch = 1u << 16;
                    const std::uint32_t first = verified_counter + 1;
                    const std::uint32_t last = std::min(counter, first + kMaxSearch);
                    for (std::uint32_t modulus = first; modulus <= last; ++modulus) {
                        if (amounts.test(static_cast<std::uint8_t>(counter % modulus + result.constants.offset))) {
                            result.constants.modulus = modulus;
                            settled = true;
                            break;
                        }
                    }
                    if (settled) {
                        // Undo again, with the modulus, everything after the last line that read well.
                        result.lines.resize(resume_index);
                        i = resume_index - 1;  // the loop's ++i brings it to resume_index (wraps from 0)
                        counter = resume_counter;
                        continue;
                    }
                }
            }
        }
        const bool comment = IsLayoutComment(undone);
        result.lines.push_back(std::move(undone));
        if (!comment) ++counter;
    }
    return result;
}

void TraceUnreadableProtection(std::span<const std::string> undone_lines) {
    for (const auto& line : undone_lines) {
        if (line.empty()) continue;
        nivora::sys::Trace("Layout file: no protected line reads as a known key; its settings are not used\r\n");
        return;
    }
}

}  // namespace nivora::layout
