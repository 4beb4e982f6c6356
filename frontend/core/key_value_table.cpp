#include "frontend/core/key_value_table.h"

#include <algorithm>

#include "frontend/core/config_line.h"
#include "platform/files/files.h"

namespace {

bool IsTrimSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsTrimSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string UpperTrimmed(std::string_view text) { return nivora::files::ToUpperAscii(Trim(text)); }

}  // namespace

void CKeyValueTable::Clear() {
    m_aKeys.clear();
    m_aValues.clear();
    m_Index.clear();
    m_nCount = 0;
}

void CKeyValueTable::Append(std::string key, std::string value) {
    m_Index.emplace(key, m_nCount);  // keeps the first pair of a key
    m_aKeys.push_back(std::move(key));
    m_aValues.push_back(std::move(value));
    ++m_nCount;
}

int CKeyValueTable::Add(const std::string& key, const std::string& value) {
    Append(key, value);
    return 1;
}

void CKeyValueTable::SetAt(int index, const std::string& key, const std::string& value) {
    if (index < 0 || index >= m_nCount) return;
    m_aKeys[static_cast<std::size_t>(index)] = key;
    m_aValues[static_cast<std::size_t>(index)] = value;
    RebuildIndex();
}

void CKeyValueTable::RebuildIndex() {
    m_Index.clear();
    for (int i = 0; i < m_nCount; ++i) m_Index.emplace(m_aKeys[static_cast<std::size_t>(i)], i);
}

const std::string* CKeyValueTable::Find(std::string_view key) const {
    const auto it = m_Index.find(nivora::files::ToUpperAscii(key));
    return it == m_Index.end() ? nullptr : &m_aValues[static_cast<std::size_t>(it->second)];
}

std::string CKeyValueTable::Lookup(std::string_view key) const {
    const std::string* value = Find(key);
    return value != nullptr ? *value : std::string("NOT_FOUND");
}

void CKeyValueTable::Reserve(std::string_view text) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    m_aKeys.reserve(lines);
    m_aValues.reserve(lines);
    m_Index.reserve(lines);
}

void CKeyValueTable::ParseQuoted(std::string_view text) {
    Clear();
    Reserve(text);
    int lines_read = 0;
    bool unquoted = false;
    nivora::files::ForEachLine(text, [&](std::string_view line) {
        if (unquoted) return;
        if (lines_read == 3 && line.find('"') == std::string_view::npos) {
            unquoted = true;
            return;
        }
        ++lines_read;
        if (IsConfigComment(line)) return;
        const auto q = line.find('"');
        if (q == std::string_view::npos) {
            Append(UpperTrimmed(line), std::string(line));
            return;
        }
        const auto end = line.find('"', q + 1);
        const std::string_view value = end == std::string_view::npos ? line.substr(q + 1) : line.substr(q + 1, end - q - 1);
        Append(UpperTrimmed(line.substr(0, q)), std::string(value));
    });
    if (unquoted) ParseUnquoted(text);
}

void CKeyValueTable::ParseUnquoted(std::string_view text) {
    Clear();
    Reserve(text);
    nivora::files::ForEachLine(text, [&](std::string_view line) {
        if (IsConfigComment(line)) return;
        const auto b = line.find(' ');
        if (b == std::string_view::npos) {
            Append(UpperTrimmed(line), std::string(Trim(line)));
            return;
        }
        Append(UpperTrimmed(line.substr(0, b)), std::string(Trim(line.substr(b + 1))));
    });
}

bool CKeyValueTable::LoadFromFile(const std::string& file_name) {
    m_strFileName = file_name;
    return ReadQuoted();
}

bool CKeyValueTable::ReadQuoted() {
    Clear();
    const auto text = nivora::files::ReadWholeFile(m_strFileName);
    if (!text) return false;
    ParseQuoted(*text);
    return true;
}

bool CKeyValueTable::ReadUnquoted() {
    Clear();
    const auto text = nivora::files::ReadWholeFile(m_strFileName);
    if (!text) return false;
    ParseUnquoted(*text);
    return true;
}
