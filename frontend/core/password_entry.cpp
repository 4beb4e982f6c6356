// The six-key code entry.
#include "frontend/core/password_entry.h"

void CPasswordEntry::Add(std::uint8_t code) {
    if (!Complete()) m_strTyped.push_back(static_cast<char>(code));
}

void CPasswordEntry::Poll(const std::function<bool(int code)>& is_down) {
    for (int code = 0; code <= 254 && !Complete(); ++code) {
        if (is_down(code)) Add(static_cast<std::uint8_t>(code));
    }
}

std::string CPasswordEntry::Mask() const {
    return std::string(m_strTyped.size(), '*') + std::string(kLength - m_strTyped.size(), m_cOpen);
}
