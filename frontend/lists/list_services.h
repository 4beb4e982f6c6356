// What the front end's core asks of the game-list subsystem at start-up and activation.
// The list subsystem implements it; tests use a recording fake.
#pragma once

#include <string>

class IListServices {
public:
    virtual ~IListServices() = default;

    // Lists "PLUGNPLAY\*.pnp" of the current folder into the game list (the name before the last
    // "."); true when at least one module was listed.
    virtual bool BuildPlugAndPlayList() = 0;
    // Fills the chooser lists with the "*.cfg" and "*.dat" files of the current folder.
    virtual void BuildConfigFileList() = 0;
    virtual void BuildDatFileList() = 0;
    // Reads METADATADIR + "VERTICAL_LIST.txt" into the vertical-games list.
    virtual void LoadVerticalList() = 0;
    // Fills the screen-saver video list from SCREENSAVERVIDEODIR.
    virtual void BuildSaverVideoList() = 0;
    // The shown game list.
    virtual int GetGameCount() const = 0;
    virtual std::string GetGameName(int index) const = 0;
};
