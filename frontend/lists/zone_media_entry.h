// The media services beside the zones: an enhanced-list entry's own configuration around a
// launch, the screen saver's picture step and the layout's background video.
#pragma once

#include <string>

#include "frontend/lists/text_list_sink.h"

enum class EntryConfigResult {
    NotEnhanced,  // no enhanced list: the record stays as it is
    Switched,     // the entry's configuration is read in place; RestoreKeptConfiguration undoes it
    Missing,      // the entry's configuration does not exist: the record is back as it was, no launch
};

// Keeps the whole record and reads the configuration of enhanced entry INDEX (past the end: the
// last entry; negative: none) in its place. A missing file restores the kept record, says so in a
// message box and answers Missing, so the caller does not start the game with the defaults.
EntryConfigResult LoadEntryOriginConfigAt(int index);
// The same for the selected entry of the list widget in use.
EntryConfigResult LoadEntryOriginConfig();

// The screen saver's picture FOLDER + FILE_NAME at (X, Y, WIDTH, HEIGHT), or fitted and centred
// in (0, 0, WIDTH, HEIGHT) with SCREENSAVERKEEPRATIO "YES"; blended below ALPHA 255. A missing file
// draws nothing. SINK null: the display's.
void DrawSaverImage(const std::string& file_name, const std::string& folder, int x, int y, int width, int height,
                    int alpha, IListDrawSink* sink = nullptr);

// Opens the layout folder's "Layout.avi" in video slot 11 without sound; false when it is missing
// or does not open.
bool LoadLayoutIntroVideo();
