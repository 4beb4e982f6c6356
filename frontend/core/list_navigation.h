// The list commands: next and previous item, next and previous page or letter group, adding the
// selected item to the user list or the jukebox queue, going back to the previous screen, and the
// per-game layout folder that follows the selection. UI thread only.
//
// The lists in use are the picture list (while g_bMarqueeListMode is set) and the text list (while
// g_bTextListMode is set); moves go to every list in use, the selected item is read from the picture
// list when it is in use, else from the text list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/lists/str_array.h"

class IListWidget;

// Items queued on a jukebox screen.
extern CStrArray g_aJukeboxQueue;
// The key whose per-game layout was chosen last, and the layout file read for it.
extern std::string g_strLayoutItemKey;
extern std::string g_strLayoutFile;

// Where a list widget stands: its top index, the selected row under it, the entry count, the
// visible rows and whether the selection stays on a fixed row.
struct ListRows {
    int top = 0;
    int row = 0;
    int count = 0;
    int rows = 1;
    bool fixed = false;
    bool operator==(const ListRows&) const = default;
};

// One row down or up. Never wraps; at the ends nothing changes. With a fixed selection the list
// scrolls under the row, and moving up may take the top index below 0 so that the first entry
// reaches the fixed row.
ListRows StepDown(ListRows at);
ListRows StepUp(ListRows at);

// The letter jump: the number of positions, starting at SELECTED and walking forward to the last
// entry (or backward down to the second), whose title starts with the same letter as the selected
// one (upper-cased); the walk stops at the first title that differs.
int LetterGroupSteps(const std::vector<std::string>& titles, int selected, bool forward);

// What the commands ask of the rest of the front end.
class INavigationHost {
public:
    virtual ~INavigationHost() = default;

    // The widgets (null when there is none); TitleAt is the shown title of entry INDEX of the list.
    virtual IListWidget* MarqueeList() = 0;
    virtual IListWidget* TextList() = 0;
    virtual int VisibleRows(const IListWidget& list) = 0;
    virtual std::string TitleAt(const IListWidget& list, int index) = 0;

    // The filter keyboard, while it is open.
    virtual void FilterCursorDown() = 0;
    virtual void FilterCursorUp() = 0;
    virtual void FilterCursorRight() = 0;
    virtual void FilterCursorLeft() = 0;
    virtual void FilterEntryStep() = 0;
    virtual void ApplyContainsFilter() = 0;

    virtual void PlayUiSound(const std::string& name) = 0;
    virtual void ApplyGameLedProfile(const std::string& game) = 0;
    virtual void AllLedOff() = 0;
    virtual void PublishListStateToPlugins() = 0;
    // Repaints the main screen and raises the plug-ins' item-changed event.
    virtual void NotifyListItemChanged() = 0;

    virtual bool WriteUserListFile(const std::string& path) = 0;
    virtual void SaveListPos(const std::string& path) = 0;
    virtual void LoadListPos() = 0;

    // Releases the current game's snapshot, custom and layout-background videos.
    virtual void StopGameMediaVideos() = 0;
    virtual void StopAllVideoStreams() = 0;
    virtual bool FullScreenVideoPlaying() = 0;
    virtual void StopFullScreenVideo() = 0;
    virtual void StopBackgroundMusic() = 0;

    // Draws and presents the please-wait screen.
    virtual void ShowPleaseWait() = 0;
    virtual int ActivateConfiguration(const std::string& name) = 0;
    virtual void StartSession() = 0;

    virtual bool FileExists(const std::string& path) = 0;
    virtual void ReadLayoutFile(const std::string& path) = 0;
    virtual void LoadItemLayout(bool keep_game_list) = 0;
};

class CListNavigation {
public:
    explicit CListNavigation(INavigationHost& host) : m_Host(host) {}

    void GameListNext();
    void GameListPrevious();
    void GameListPageDown();
    void GameListPageUp();
    void AddToUserList();
    void GoBack();
    void OpenSelectedItem();
    void SelectGameLayoutFolder(const std::string& key);

    // The selected key ("<name>.<ext>"); "" when none.
    std::string SelectedKey();
    // The lists in use, the picture list first.
    std::vector<IListWidget*> ListsInUse();

private:
    void SingleMove(bool forward);
    void PageMove(bool forward);
    void SelectionChanged();
    void MoveRows(IListWidget& list, bool forward, int times);

    INavigationHost& m_Host;
};

// The name part of a list key: the text before its last "." (the whole key when it has none).
std::string KeyName(std::string_view key);
// The extension part: the text after the last "." ("" when there is none).
std::string KeyExtension(std::string_view key);
