#include "frontend/lists/game_list.h"

#include "frontend/lists/str_array.h"


const std::string& CGameListColumn::operator[](std::size_t index) const {
    if (index >= m_List.Entries().size()) throw CArrayBoundsError("game list column: index out of range");
    return m_List.Entries()[index].*m_Field;
}

namespace {
std::uint64_t g_nLastGeneration = 0;
}

void CGameList::Touch() { m_nGeneration = ++g_nLastGeneration; }

CGameList::CGameList(const CGameList& other) : m_aEntries(other.m_aEntries), m_aPlaceholder(other.m_aPlaceholder) {
    Touch();
}

CGameList& CGameList::operator=(const CGameList& other) {
    if (this != &other) {
        m_aEntries = other.m_aEntries;
        m_aPlaceholder = other.m_aPlaceholder;
    }
    Touch();
    return *this;
}

void CGameList::Clear() {
    Touch();
    m_aEntries.clear();
    m_aPlaceholder.clear();
}

void CGameList::SetPlaceholder(std::vector<std::string> lines) {
    Touch();
    m_aEntries.clear();
    m_aPlaceholder = std::move(lines);
}

void CGameList::Add(CGameEntry entry) {
    Touch();
    m_aPlaceholder.clear();
    m_aEntries.push_back(std::move(entry));
}

void CGameList::Assign(std::vector<CGameEntry> entries, std::vector<std::string> empty_state) {
    Touch();
    m_aEntries = std::move(entries);
    m_aPlaceholder.clear();
    if (m_aEntries.empty()) m_aPlaceholder = std::move(empty_state);
}

bool CGameList::RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    Touch();
    m_aEntries.erase(m_aEntries.begin() + index);
    return true;
}

int CGameList::GetRowCount() const {
    return static_cast<int>(m_aEntries.empty() ? m_aPlaceholder.size() : m_aEntries.size());
}

const CGameEntry& CGameList::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) throw CArrayBoundsError("CGameList::GetAt: index out of range");
    return m_aEntries[static_cast<std::size_t>(index)];
}

const CGameEntry* CGameList::TryGetAt(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_aEntries[static_cast<std::size_t>(index)];
}

int CGameList::FindName(std::string_view name) const {
    for (std::size_t i = 0; i < m_aEntries.size(); ++i)
        if (m_aEntries[i].m_strName == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> CGameList::GetNames() const {
    std::vector<std::string> names;
    names.reserve(m_aEntries.size());
    for (const auto& entry : m_aEntries) names.push_back(entry.m_strName);
    return names;
}

std::vector<std::string> CGameList::GetExts() const {
    std::vector<std::string> exts;
    exts.reserve(m_aEntries.size());
    for (const auto& entry : m_aEntries) exts.push_back(entry.m_strExt);
    return exts;
}
