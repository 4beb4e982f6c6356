// The game-list services the start-up needs, over the plain string lists that the list subsystem
// keeps: plug-and-play modules, the chooser's configuration and information files, the vertical
// games and the screen-saver videos.
#pragma once

#include <string>
#include <vector>

#include "frontend/lists/list_services.h"

extern std::vector<std::string> g_aGameNames;
extern std::vector<std::string> g_aConfigFiles;
extern std::vector<std::string> g_aDatFiles;
extern std::vector<std::string> g_aVerticalGames;
extern std::vector<std::string> g_aSaverVideos;

class CStartListServices : public IListServices {
public:
    bool BuildPlugAndPlayList() override;
    void BuildConfigFileList() override;
    void BuildDatFileList() override;
    void LoadVerticalList() override;
    void BuildSaverVideoList() override;
    int GetGameCount() const override;
    std::string GetGameName(int index) const override;
};
