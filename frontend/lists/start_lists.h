// The game-list services the start-up calls: plug-and-play modules, the chooser lists, the
// vertical games and the screen-saver videos, and the list on screen.
#pragma once

#include <string>

#include "frontend/lists/game_list.h"
#include "frontend/lists/list_services.h"
#include "frontend/lists/list_state.h"

class CStartListServices : public IListServices {
public:
    bool BuildPlugAndPlayList() override;
    void BuildConfigFileList() override;
    void BuildDatFileList() override;
    void LoadVerticalList() override;
    void BuildSaverVideoList() override;
    // Games only: placeholder rows ("NO ROMS FOUND!") are not counted and never named.
    int GetGameCount() const override;
    std::string GetGameName(int index) const override;
};
