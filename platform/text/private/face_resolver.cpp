/*
 * Turns a face name and style into a font file by way of fontconfig. ResolveFace folds the name
 * into a cache key and, on a miss, has Resolve try a series of matches from most to least
 * faithful. fontconfig tends to answer with some font whatever the name, so Resolve checks an
 * answer with HasFamily, or compares its file with the one given for a name that no font has. The
 * cache mutex is held through the whole lookup, so lookups run one at a time.
 */
#include "platform/text/private/face_resolver.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace nivora::text::detail {
namespace {

// FACE must be written already folded, since it is compared with a folded name; FAMILY goes to
// fontconfig as it stands.
struct Twin {
    std::string_view face;
    std::string_view family;
};

// Faces the layouts of Windows cabinets name, with the installed family drawn in their place.
// The empty face is what a font without a face name gets on Windows for a proportional Swiss font.
constexpr std::array<Twin, 18> kTwins = {{
    {"", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"mssansserif", "Liberation Sans"},
    {"microsoftsansserif", "Liberation Sans"},
    {"msshelldlg", "Liberation Sans"},
    {"msshelldlg2", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"courier", "Liberation Mono"},
    {"couriernew", "Liberation Mono"},
    {"lucidaconsole", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},
    {"timesnewroman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"msserif", "Liberation Serif"},
    {"tahoma", "DejaVu Sans"},
    {"verdana", "DejaVu Sans"},
}};

constexpr std::string_view kLastResort = "DejaVu Sans";
// A name no font has, to see what fontconfig falls back to.
constexpr std::string_view kNoSuchFace = "nivora-no-such-face";

// Lower case without blanks: how fontconfig compares family names.
std::string Folded(std::string_view name) {
    // "MS Sans Serif" and "ms-sans_serif" both become "mssansserif". Just ASCII letters are
    // lowered, so the bytes of longer UTF-8 characters pass through unchanged.
    std::string out;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

struct Match {
    ResolvedFace face;
    std::string folded_families;  // every family name of the file, folded, joined by '|'
    // Stays regular when the found pattern gives no weight, so a bold request then gets synthetic
    // bold.
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

std::optional<Match> FontconfigMatch(std::string_view family, bool bold, bool italic) {
    static std::once_flag once;
    static bool ready = false;
    // Tried once per process: after a failure, later calls return empty without another attempt.
    std::call_once(once, [] { ready = FcInit() == FcTrue; });
    if (!ready) return std::nullopt;

    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return std::nullopt;
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig wants both substitutions done before a match. The first applies the configured
    // aliases, which is why the font found may bear another family name than the one asked for.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (found == nullptr) return std::nullopt;

    std::optional<Match> match;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    // A missing scalable property is accepted; an explicit false rejects the font. The strings
    // read here belong to FOUND, so they are copied before it is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file != nullptr &&
        (FcPatternGetBool(found, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable == FcTrue)) {
        Match m;
        m.face.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) m.face.index = index;
        FcChar8* fam = nullptr;
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
            if (i == 0) m.face.family = reinterpret_cast<const char*>(fam);
            m.folded_families += Folded(reinterpret_cast<const char*>(fam));
            m.folded_families += '|';
        }
        FcPatternGetInteger(found, FC_WEIGHT, 0, &m.weight);
        FcPatternGetInteger(found, FC_SLANT, 0, &m.slant);
        // A demibold file counts as bold enough, and an oblique one as italic, so neither is
        // emboldened or slanted a second time.
        m.face.synthetic_bold = bold && m.weight < FC_WEIGHT_DEMIBOLD;
        m.face.synthetic_italic = italic && m.slant == FC_SLANT_ROMAN;
        match = std::move(m);
    }
    FcPatternDestroy(found);
    return match;
}

bool HasFamily(const Match& m, std::string_view family) {
    // The closing bar makes whole names compare: "dejavusans|" does not match "dejavusansmono|".
    // Since each stored name ends in a bar, the search below finds one for every start.
    const std::string folded = Folded(family) + '|';
    for (std::size_t start = 0; start < m.folded_families.size();) {
        const auto end = m.folded_families.find('|', start);
        if (m.folded_families.compare(start, end + 1 - start, folded) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::optional<ResolvedFace> Resolve(std::string_view face, bool bold, bool italic) {
    // The face itself, installed.
    std::optional<Match> own;
    // A name that folds to nothing is not asked of fontconfig and goes straight to the twin table.
    if (!Folded(face).empty()) {
        own = FontconfigMatch(face, bold, italic);
        if (own && HasFamily(*own, face)) return own->face;
    }
    // Its twin from the table.
    const std::string_view twin = WindowsFaceTwin(face);
    if (!twin.empty()) {
        if (auto m = FontconfigMatch(twin, bold, italic); m && HasFamily(*m, twin)) return m->face;
    }
    // A substitute by fontconfig's own rules: anything other than its plain fallback.
    const auto fallback = FontconfigMatch(kNoSuchFace, bold, italic);
    // OWN failed the family check above. If its file is also what the unknown name gets,
    // fontconfig had no rule for this face, and the last resort is preferred.
    if (own && (!fallback || own->face.path != fallback->face.path)) return own->face;
    // The last resort, then anything at all.
    if (auto m = FontconfigMatch(kLastResort, bold, italic); m && HasFamily(*m, kLastResort)) return m->face;
    if (fallback) return fallback->face;
    return std::nullopt;
}

}  // namespace

std::string_view WindowsFaceTwin(std::string_view face) {
    const std::string folded = Folded(face);
    for (const Twin& t : kTwins) {
        if (t.face == folded) return t.family;
    }
    // Either view returned here outlives FOLDED: a hit points at a literal in the table.
    return {};
}

std::optional<ResolvedFace> ResolveFace(std::string_view face, bool bold, bool italic) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, bool, bool>, std::optional<ResolvedFace>> cache;
    std::lock_guard lock(mutex);
    // Spellings that fold alike share an entry, per style. Failures are stored too, so a font
    // installed later is not noticed while the process runs.
    auto key = std::make_tuple(Folded(face), bold, italic);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    auto resolved = Resolve(face, bold, italic);
    cache.emplace(std::move(key), resolved);
    return resolved;
}

}  // namespace nivora::text::detail
