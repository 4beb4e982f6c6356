// The list code's views of the running program: the first-use notice drawn on the display engine,
// and the core's side of the lists (interface sounds, the filter keyboard, the music queue).
#pragma once

#include "frontend/lists/first_use_notice.h"
#include "frontend/lists/list_host.h"

class CProgramNoticeDisplay : public INoticeDisplay {
public:
    void Clear(std::uint32_t colour) override;
    void DrawTextAt(int x, int y, const std::string& text, int font_width, int font_height,
                    std::uint32_t colour) override;
    void Present(int width, int height) override;
    void SleepMs(unsigned ms) override;
};

class CProgramListHost : public IListHost {
public:
    bool IsFilterMode() const override;
    void PlayUiSound(const std::string& name) override;
};

// Installs both for the life of the program.
void InstallProgramListDisplays();
