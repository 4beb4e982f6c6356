/*
 * Keeps rendered lines in a list ordered by last use, with a hash index by font id and text, so
 * that repeated drawing skips the rendering. The list owns the entries and the index holds
 * iterators into it; both change together with the byte count under one mutex. RenderLineCached
 * renders with the mutex released and therefore looks the key up again before storing.
 */
#include "platform/text/private/line_cache.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace nivora::text::detail {
namespace {

struct Key {
    std::uint64_t font = 0;
    std::string text;
    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<std::string>()(k.text) ^ (std::hash<std::uint64_t>()(k.font) * 0x9E3779B97F4A7C15ULL);
    }
};

struct Entry {
    Key key;
    std::shared_ptr<const RenderedLine> line;
    // The limit the line was rendered to, not its width.
    int reach = 0;
    std::size_t bytes = 0;
};

struct Cache {
    std::mutex mutex;
    std::list<Entry> lru;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    std::size_t bytes = 0;

    void Drop(std::list<Entry>::iterator it) {
        // The list node goes last, as the two steps before it read from it. The caller holds the
        // mutex.
        bytes -= it->bytes;
        index.erase(it->key);
        lru.erase(it);
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const RenderedLine> RenderLineCached(const FontData& font, const std::string& utf8, int max_advance) {
    Cache& cache = TheCache();
    Key key{font.id, utf8};
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.index.find(key); it != cache.index.end()) {
            const auto entry = it->second;
            if (!entry->line->cut || entry->reach >= max_advance) {
                // Splicing keeps iterators valid, so the index needs no update.
                cache.lru.splice(cache.lru.begin(), cache.lru, entry);
                return entry->line;
            }
            cache.Drop(entry);
        }
    }
    // Render somewhat further than asked, so that a line moving into view (a ticker) is not
    // rendered again on every frame.
    const int reach = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{max_advance} + max_advance / 2 + 256, std::numeric_limits<int>::max()));
    auto line = std::make_shared<const RenderedLine>(RenderLine(font, utf8, reach));
    const std::size_t bytes = line->coverage.alpha.size() + key.text.size() + 64;
    // The limit is 4 MiB, a quarter of the budget.
    if (bytes > kLineCacheBytes / 4) return line;  // too big to keep
    std::lock_guard lock(cache.mutex);
    // Another thread may have stored the same key meanwhile; without the drop, the emplace below
    // would keep the old iterator.
    if (const auto it = cache.index.find(key); it != cache.index.end()) cache.Drop(it->second);
    cache.lru.push_front(Entry{key, line, reach, bytes});
    cache.index.emplace(std::move(key), cache.lru.begin());
    cache.bytes += bytes;
    while (cache.bytes > kLineCacheBytes && !cache.lru.empty()) cache.Drop(std::prev(cache.lru.end()));
    return line;
}

void ClearLineCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.lru.clear();
    cache.index.clear();
    cache.bytes = 0;
}

}  // namespace nivora::text::detail
