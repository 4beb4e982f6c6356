// Members of the configuration record that the layout files fill (design size, orientation,
// the fixed-key layout's settings, the item layout's items and draw order).
#pragma once

#include <string>

struct CLayoutFileFields {
    int m_nLayoutResolutionX = 640;
    int m_nLayoutResolutionY = 480;
    std::string m_bLoopMp3 = "YES";

    // Restores the layout defaults. FILE_RESET_ONLY: only the members that a configuration read in
    // place resets (the music members and the control mode).
    void SetLayoutDefaults(bool file_reset_only) {
        m_bLoopMp3 = "YES";
        if (file_reset_only) return;
        m_nLayoutResolutionX = 640;
        m_nLayoutResolutionY = 480;
    }
};
