// Fakes shared by the launch tests: a list widget, a navigation host and a launch host that record
// what they were asked, keys a test presses by hand, and a fresh front-end state per test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "frontend/core/config_activation.h"
#include "frontend/core/config_loading.h"
#include "frontend/core/credits.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/game_watch.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/startup.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_widget.h"

namespace launch_test {

class FakeWidget : public IListWidget {
public:
    std::vector<std::string> keys;
    int row = 0;
    int top = 0;
    bool fixed = false;

    void RemoveAll() override { keys.clear(); }
    void AddItem(const std::string& key, const std::string&) override { keys.push_back(key); }
    int GetCount() const override { return static_cast<int>(keys.size()); }
    int GetSelectedRow() const override { return row; }
    void SetSelectedRow(int r) override { row = r; }
    int GetTop() const override { return top; }
    void SetTop(int t) override { top = t; }
    bool IsSelectionFixed() const override { return fixed; }
    std::string GetSelectedKey() const override {
        const int index = top + row;
        return index >= 0 && index < GetCount() ? keys[static_cast<std::size_t>(index)] : std::string();
    }
    int Index() const { return top + row; }
};

// Records every host call as one text.
struct Calls {
    std::mutex mutex;
    std::vector<std::string> list;
    void Add(std::string text) {
        std::lock_guard lock(mutex);
        list.push_back(std::move(text));
    }
    std::vector<std::string> Get() {
        std::lock_guard lock(mutex);
        return list;
    }
    int Count(const std::string& text) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(list.begin(), list.end(), text));
    }
};

class FakeNavigationHost : public INavigationHost {
public:
    Calls calls;
    IListWidget* marquee = nullptr;
    IListWidget* text = nullptr;
    int rows = 5;
    std::vector<std::string> titles;
    int activation_result = 1;

    IListWidget* MarqueeList() override { return marquee; }
    IListWidget* TextList() override { return text; }
    int VisibleRows(const IListWidget&) override { return rows; }
    std::string TitleAt(const IListWidget&, int index) override {
        return index >= 0 && index < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(index)] : "";
    }
    void FilterCursorDown() override { calls.Add("filter down"); }
    void FilterCursorUp() override { calls.Add("filter up"); }
    void FilterCursorRight() override { calls.Add("filter right"); }
    void FilterCursorLeft() override { calls.Add("filter left"); }
    void FilterEntryStep() override { calls.Add("filter entry"); }
    void ApplyContainsFilter() override { calls.Add("contains filter"); }
    void PlayUiSound(const std::string& name) override { calls.Add("sound " + name); }
    void ApplyGameLedProfile(const std::string& game) override { calls.Add("led " + game); }
    void AllLedOff() override { calls.Add("leds off"); }
    void PublishListStateToPlugins() override { calls.Add("publish"); }
    void NotifyListItemChanged() override { calls.Add("changed"); }
    bool WriteUserListFile(const std::string& path) override {
        calls.Add("write " + path);
        return true;
    }
    void SaveListPos(const std::string& path) override { calls.Add("save " + path); }
    void LoadListPos() override { calls.Add("load pos"); }
    void StopGameMediaVideos() override { calls.Add("stop media videos"); }
    void StopAllVideoStreams() override { calls.Add("stop videos"); }
    bool FullScreenVideoPlaying() override { return false; }
    void StopFullScreenVideo() override { calls.Add("stop full-screen video"); }
    void StopBackgroundMusic() override { calls.Add("stop music"); }
    void ShowPleaseWait() override { calls.Add("please wait"); }
    int ActivateConfiguration(const std::string& name) override {
        calls.Add("activate " + name + (g_bGoingBack ? " (going back)" : ""));
        return activation_result;
    }
    void StartSession() override { calls.Add("session"); }
    bool FileExists(const std::string& path) override { return std::find(files.begin(), files.end(), path) != files.end(); }
    void ReadLayoutFile(const std::string& path) override { calls.Add("read layout " + path); }
    void LoadItemLayout(bool keep) override { calls.Add(keep ? "item layout (keep list)" : "item layout"); }
    std::vector<std::string> files;
};

// Fresh globals for each test: defaults in the record, empty lists, no game.
class LaunchState : public ::testing::Test {
protected:
    void SetUp() override {
        g_Config = CFrontEndConfig("Nivora.cfg");
        g_Config.SetDefaults();
        g_GameList.Clear();
        g_FavoriteList.Clear();
        g_aJukeboxQueue.RemoveAll();
        g_RunLog.RemoveAll();
        g_DeviceLogLines.RemoveAll();
        g_ConfigHistory.clear();
        g_nCredits = 0;
        g_bGameRunning = false;
        g_bScreenSaverActive = false;
        g_bFrontEndActive = true;
        g_bLaunchAllowed = true;
        g_bFilterMode = false;
        g_bFavoritesMode = false;
        g_bGoingBack = false;
        g_bShowingStartWindow = false;
        g_bPreviewMode = false;
        g_bShowGameMedia = true;
        g_bMarqueeListMode = false;
        g_bTextListMode = true;
        g_strListPosConfigName = "Screen.cfg";
        g_strLayoutItemKey.clear();
        g_strLayoutFile.clear();
        g_GameProcessInfo.Release();
    }
    void TearDown() override { g_GameProcessInfo.Release(); }
};

// Keys a test presses: each press is reported once.
class ManualKeys : public IGameKeys {
public:
    std::atomic<int> credit{0};
    std::atomic<int> escape{0};
    std::atomic<int> resets{0};
    bool IsCreditKeyPressed() override { return Take(credit); }
    bool IsEscapePressed() override { return Take(escape); }
    int GetKey5Count() override { return 0; }
    int GetKey6Count() override { return 0; }
    void ResetKeyCount() override { ++resets; }

private:
    static bool Take(std::atomic<int>& n) {
        int v = n.load();
        while (v > 0)
            if (n.compare_exchange_weak(v, v - 1)) return true;
        return false;
    }
};

}  // namespace launch_test
