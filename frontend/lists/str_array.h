// CStrArray: the growable list of byte strings behind every small list of the front end (chooser,
// screen-saver, vertical-game, excluded and similar names). Strings are copied in and out; the
// block grows by doubling and never shrinks until RemoveAll.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised by GetAt and InsertAt for an index outside the array: a list access outside the array never
// goes unnoticed.
class CArrayBoundsError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class CStrArray {
public:
    CStrArray() = default;
    CStrArray(std::initializer_list<std::string> items);

    // Appends a copy; false (nothing added) when the block cannot grow.
    bool Add(std::string_view text);
    // A copy of element INDEX; CArrayBoundsError outside 0..count-1.
    std::string GetAt(int index) const;
    // INDEX 0..count: later elements move up; CArrayBoundsError outside that range.
    void InsertAt(int index, std::string_view text);
    // False for an index outside 0..count-1.
    bool RemoveAt(int index);
    // Index of the first element equal to TEXT (byte-exact), or -1.
    int Find(std::string_view text) const;
    // Removes the first element equal to TEXT; false when there is none.
    bool Remove(std::string_view text);
    // Destroys every element and releases the block.
    void RemoveAll();

    int GetCount() const { return static_cast<int>(m_aItems.size()); }
    int GetCapacity() const { return m_nCapacity; }
    bool IsEmpty() const { return m_aItems.empty(); }

    // Read access for the code of this program (callers that must not copy).
    const std::vector<std::string>& Items() const { return m_aItems; }
    auto begin() const { return m_aItems.begin(); }
    auto end() const { return m_aItems.end(); }
    bool operator==(const std::vector<std::string>& other) const { return m_aItems == other; }
    // The same, under the names of the standard containers.
    std::size_t size() const { return m_aItems.size(); }
    bool empty() const { return m_aItems.empty(); }
    // CArrayBoundsError outside the array.
    const std::string& operator[](std::size_t index) const;
    void clear() { RemoveAll(); }

private:
    bool Grow();

    std::vector<std::string> m_aItems;
    std::int32_t m_nCapacity = 0;
};
