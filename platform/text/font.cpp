#include "platform/text/font.h"

#include <list>
#include <mutex>

#include "platform/text/private/font_data.h"
#include "platform/text/private/line_cache.h"

namespace nivora::text {
namespace {

struct Cache {
    std::mutex mutex;
    // Most recently used first.
    std::list<std::pair<FontSpec, std::shared_ptr<const detail::FontData>>> entries;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

FontSpec Key(FontSpec spec) {
    for (char& c : spec.face) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return spec;
}

const FontSpec kNoSpec{};

}  // namespace

Font Font::Create(const FontSpec& spec) {
    Cache& cache = TheCache();
    const FontSpec key = Key(spec);
    std::lock_guard lock(cache.mutex);
    for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
        if (it->first == key) {
            cache.entries.splice(cache.entries.begin(), cache.entries, it);
            return Font(it->second);
        }
    }
    // A font that differs only in its escapement shares the opened font.
    std::shared_ptr<const detail::FontData> data;
    for (const auto& [other, other_data] : cache.entries) {
        if (other.escapement == key.escapement) continue;
        FontSpec same = other;
        same.escapement = key.escapement;
        if (same == key) {
            data = detail::TurnedFont(*other_data, spec.escapement);
            break;
        }
    }
    if (data == nullptr) data = detail::OpenFont(spec);
    if (data == nullptr) return Font();
    cache.entries.emplace_front(key, data);
    while (cache.entries.size() > kFontCacheCapacity) cache.entries.pop_back();
    return Font(std::move(data));
}

const FontSpec& Font::Spec() const { return data_ ? data_->spec : kNoSpec; }
FontMetrics Font::Metrics() const { return data_ ? data_->metrics : FontMetrics{}; }
std::string Font::Family() const { return data_ ? data_->family : std::string(); }
std::string Font::FilePath() const { return data_ ? data_->path : std::string(); }

std::size_t CachedFontCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.entries.size();
}

void ClearFontCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
    detail::ClearLineCache();
}

}  // namespace nivora::text
