// The operations whose subsystems are still to come: some of the overlay screens. Each one, on its
// first call, writes one trace line "#PENDING <name>" and then does nothing. The list
// only shrinks: every operation a later change builds leaves this class for the program's real
// class of its concern, and the checked-in list of names in the tests goes with it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class CPendingOperations final {
public:
    // The overlay screens still to come (the overlay screens' class hands these on).
    void RunScreenSaver();
    void HandleMediaItemKeys();
    void DrawDiagnostics();
    void DeleteUnpackedLayoutImages();

private:
    // Writes "#PENDING <NAME>" the first time NAME is reached.
    void Reached(std::string_view name);

    std::set<std::string, std::less<>> m_Reached;
};
