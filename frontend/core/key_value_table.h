// CKeyValueTable: an ordered list of key/value texts with a lookup by upper-cased key, loaded from
// the small lookup files kept beside a configuration (display titles, clone parents, name
// translations, per-game layouts). Duplicate keys stay in the table; only the first is ever found.
// Lookups go through a hash index, so a 40,000-line title file answers in constant time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CKeyValueTable {
public:
    CKeyValueTable() = default;

    void Clear();
    // Appends one pair; 1 when added.
    int Add(const std::string& key, const std::string& value);
    // Replaces pair INDEX (0 <= INDEX < count); out-of-range indexes are ignored.
    void SetAt(int index, const std::string& key, const std::string& value);
    // The value of the first pair whose key equals the upper-cased KEY; "NOT_FOUND" when none.
    std::string Lookup(std::string_view key) const;
    // The same without the copy: the value of the first pair of the upper-cased KEY, or null.
    const std::string* Find(std::string_view key) const;

    // Loads FILE_NAME (quoted syntax, or the blank-separated one by the fourth-line rule). The table
    // is emptied first; false when the file cannot be read (the table then stays empty).
    bool LoadFromFile(const std::string& file_name);
    bool ReadQuoted();
    bool ReadUnquoted();

    // The byte-level cores of the two readers.
    void ParseQuoted(std::string_view text);
    void ParseUnquoted(std::string_view text);

    int GetCount() const { return m_nCount; }
    const std::string& GetKey(int index) const { return m_aKeys.at(static_cast<std::size_t>(index)); }
    const std::string& GetValue(int index) const { return m_aValues.at(static_cast<std::size_t>(index)); }
    const std::string& GetFileName() const { return m_strFileName; }

private:
    void Append(std::string key, std::string value);
    void Reserve(std::string_view text);
    void RebuildIndex();

    std::vector<std::string> m_aKeys;
    std::vector<std::string> m_aValues;
    int m_nCount = 0;
    std::string m_strFileName;
    std::unordered_map<std::string, int> m_Index;  // key -> index of its first pair
};

// The four lookup tables of the front end.
extern CKeyValueTable g_FullNames;
extern CKeyValueTable g_TransTable;
extern CKeyValueTable g_CloneList;
extern CKeyValueTable g_LayoutMap;
