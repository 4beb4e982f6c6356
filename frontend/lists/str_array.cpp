#include "frontend/lists/str_array.h"

#include <limits>
#include <new>

CStrArray::CStrArray(std::initializer_list<std::string> items) {
    for (const auto& item : items) Add(item);
}

bool CStrArray::Grow() {
    if (GetCount() < m_nCapacity) return true;
    if (m_nCapacity > std::numeric_limits<std::int32_t>::max() / 2) return false;
    const std::int32_t capacity = m_nCapacity == 0 ? 1 : 2 * GetCount();
    try {
        m_aItems.reserve(static_cast<std::size_t>(capacity));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    m_nCapacity = capacity;
    return true;
}

bool CStrArray::Add(std::string_view text) {
    if (!Grow()) return false;
    m_aItems.emplace_back(text);
    return true;
}

std::string CStrArray::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) throw CArrayBoundsError("CStrArray::GetAt: index out of range");
    return m_aItems[static_cast<std::size_t>(index)];
}

void CStrArray::InsertAt(int index, std::string_view text) {
    if (index < 0 || index > GetCount()) throw CArrayBoundsError("CStrArray::InsertAt: index out of range");
    if (!Grow()) return;
    m_aItems.emplace(m_aItems.begin() + index, text);
}

bool CStrArray::RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    m_aItems.erase(m_aItems.begin() + index);
    return true;
}

int CStrArray::Find(std::string_view text) const {
    for (std::size_t i = 0; i < m_aItems.size(); ++i)
        if (m_aItems[i] == text) return static_cast<int>(i);
    return -1;
}

const std::string& CStrArray::operator[](std::size_t index) const {
    if (index >= m_aItems.size()) throw CArrayBoundsError("CStrArray: index out of range");
    return m_aItems[index];
}

bool CStrArray::Remove(std::string_view text) { return RemoveAt(Find(text)); }

void CStrArray::RemoveAll() {
    std::vector<std::string>().swap(m_aItems);
    m_nCapacity = 0;
}
