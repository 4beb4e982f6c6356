// A six-key code typed on the cabinet's controls: the exit password and a screen's parental code.
//
// Each key press adds its virtual-key code, so a code is six keys; letters and digits come out as
// their upper-case characters and the space bar as a blank. A poll records every key that is down
// at that moment, in increasing code order, so two keys pressed together both count and a key held
// past the poll interval counts again. The code is only ever compared once six keys are in: a code
// is never accepted on the strength of the positions still open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CPasswordEntry {
  public:
    static constexpr std::size_t kLength = 6;

    // OPEN is what the entry mask shows for a position not typed yet ('X' on the exit screen, a
    // blank on the parental screen).
    explicit CPasswordEntry(char open = 'X') : m_cOpen(open) {}

    // One poll: every code from 0 to 254 for which IS_DOWN answers true, until six are in; codes past
    // the sixth in the same poll are dropped.
    void Poll(const std::function<bool(int code)>& is_down);
    // Adds one code (ignored once six are in).
    void Add(std::uint8_t code);

    bool Complete() const { return m_strTyped.size() >= kLength; }
    std::size_t Count() const { return m_strTyped.size(); }
    // The codes typed so far. Never drawn or logged.
    const std::string& Typed() const { return m_strTyped; }
    // What the screen shows: "*" for each code typed, the open character for each position left.
    std::string Mask() const;

  private:
    char m_cOpen;
    std::string m_strTyped;
};
