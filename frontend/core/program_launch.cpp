/*
 * Joins list navigation, the external command runner and the game launcher to the live program
 * through one CProgramLaunch object. That object owns the three parts and is also the host they
 * call back, so their requests for drawing, timers, sleeping or list data arrive at its overrides.
 * ProgramNavigation and ProgramLauncher bind the caller's queue before handing out a part, while
 * ProgramCommands binds nothing. The queue pointer is shared state under a mutex, and a message
 * posted while no queue is bound is dropped. Shutdown clears the pointer first and then stops the
 * launcher.
 */
#include "frontend/core/program_launch.h"

#include "frontend/core/ui_sounds.h"
#include "frontend/lists/zone_media_entry.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "frontend/core/config_activation.h"
#include "frontend/core/config_loading.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/program_screen_host.h"
#include "frontend/core/session_start.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/list_widget.h"
#include "frontend/lists/picture_list.h"
#include "frontend/lists/text_list.h"
#include "platform/events/message_queue.h"
#include "platform/files/files.h"
#include "platform/keytrap/keytrap.h"
#include "platform/system/system.h"

namespace events = nivora::events;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr unsigned kRunErrorShownMs = 2000;
// Together with the pause below this bounds the wait for a windowed display: 100 tries with 100 ms
// after each failure give about 10 seconds, plus the time spent in Init itself.
constexpr int kReturnDisplayTries = 100;
constexpr unsigned kReturnDisplayPauseMs = 100;

// These four kinds cut a wait short in KeepWaiting. The message itself is not consumed there: it
// is held with the others and posted again, so the main loop still gets to act on it.
bool EndsTheProgram(events::MessageKind kind) {
    return kind == events::MessageKind::Quit || kind == events::MessageKind::Close ||
           kind == events::MessageKind::Destroy || kind == events::MessageKind::EndSession;
}

// Holds no state of its own: the counts and flags live in the keytrap module, so a reset made here
// is seen by everything else that reads them.
class CKeyTrapKeys final : public IGameKeys {
public:
    bool IsCreditKeyPressed() override { return nivora::keytrap::IsCreditKeyPressed(); }
    bool IsEscapePressed() override { return nivora::keytrap::IsEscapePressed(); }
    int GetKey5Count() override { return nivora::keytrap::GetKey5Count(); }
    int GetKey6Count() override { return nivora::keytrap::GetKey6Count(); }
    void ResetKeyCount() override { nivora::keytrap::ResetKeyCount(); }
};

class CProgramLaunch final : public INavigationHost, public ILaunchHost, public IUiWait {
public:
    // Each part receives *this while later members are still unbuilt, so the constructors of the
    // parts may store the reference but must not call back through it yet.
    CProgramLaunch() : m_Commands(m_Spawner, *this, *this), m_Navigation(*this),
                       m_Launcher(*this, m_Keys, m_Spawner, m_Commands, m_Navigation) {}
    // Runs while the members are still alive, so the launcher can be stopped before its spawner,
    // keys and commands are destroyed. After a normal run ShutdownProgramLaunch has already been
    // called, which makes this the second call to Shutdown.
    ~CProgramLaunch() override { Shutdown(); }

    // Called on every ProgramNavigation and ProgramLauncher request, so it has to be cheap to
    // repeat. An empty report is taken to mean that the hook is not in yet; the queue pointer is
    // replaced each time.
    void Bind(events::MessageQueue& queue) {
        // The watch needs the keyboard hook while a game runs; once it is in, this changes nothing.
        if (nivora::keytrap::KeyTrapReport().empty()) {
            nivora::keytrap::InstallKBHook(nullptr, 2);
            nivora::sys::Trace(nivora::keytrap::KeyTrapReport() + "\r\n");
        }
        std::lock_guard lock(m_QueueMutex);
        m_pQueue = &queue;
    }
    void Shutdown() {
        {
            // The lock ends with this inner block, before the launcher is stopped. A launcher
            // thread that is finishing may still call Post or Queue, which take the same
            // non-recursive mutex; holding it while waiting for that thread would deadlock.
            std::lock_guard lock(m_QueueMutex);
            m_pQueue = nullptr;
        }
        m_Launcher.Shutdown();
    }

    CListNavigation& Navigation() { return m_Navigation; }
    CExternalCommands& Commands() { return m_Commands; }
    CGameLauncher& Launcher() { return m_Launcher; }

    // INavigationHost
    IListWidget* MarqueeList() override { return MarqueeListWidget(); }
    IListWidget* TextList() override { return GameTextListWidget(); }
    // Prefers the row count the widget holds itself and falls back to the configured one when that
    // is zero or the widget is of neither type. A CTextList with m_nRows 12 gives 12; with m_nRows
    // 0, and not being the marquee widget, it gives g_Config.m_nListTxtNbItems.
    int VisibleRows(const IListWidget& list) override {
        int rows = 0;
        if (const auto* pictures = dynamic_cast<const CPictureList*>(&list)) rows = pictures->m_nRows;
        else if (const auto* texts = dynamic_cast<const CTextList*>(&list)) rows = texts->m_nRows;
        if (rows > 0) return rows;
        return &list == MarqueeListWidget() ? g_Config.m_nListNbItems : g_Config.m_nListTxtNbItems;
    }
    // The widget is ignored because titles come from the one global game list; an index without an
    // entry gives an empty string.
    std::string TitleAt(const IListWidget&, int index) override {
        const CGameEntry* entry = g_GameList.TryGetAt(index);
        return entry ? GameTitle(*entry) : std::string();
    }
    void FilterCursorDown() override {}
    void FilterCursorUp() override {}
    void FilterCursorRight() override {}
    void FilterCursorLeft() override {}
    void FilterEntryStep() override {}
    void ApplyContainsFilter() override {}
    // The leading :: picks the free function. Without it the name would resolve to this method and
    // call itself without end; the other overrides that share a name with a free function need it
    // too.
    void PlayUiSound(const std::string& name) override { ::PlayUiSound(name); }
    void ApplyGameLedProfile(const std::string&) override {}
    void AllLedOff() override {}
    void PublishListStateToPlugins() override {}
    void NotifyListItemChanged() override { nivora::sys::Trace("\r\n#PLUGIN:_ChangeListItem"); }
    bool WriteUserListFile(const std::string& path) override { return ::WriteUserListFile(path); }
    void SaveListPos(const std::string& path) override { ::SaveListPos(path); }
    void LoadListPos() override { ::LoadListPos(); }
    void StopGameMediaVideos() override {}
    void StopAllVideoStreams() override {}
    bool FullScreenVideoPlaying() override { return false; }
    void StopFullScreenVideo() override {}
    void StopBackgroundMusic() override {}
    void ShowPleaseWait() override {}
    int ActivateConfiguration(const std::string& name) override { return ::ActivateConfiguration(m_Screens, name); }
    void StartSession() override { ::StartSession(m_Screens); }
    bool FileExists(const std::string& path) override { return nivora::files::FileExists(path); }
    void ReadLayoutFile(const std::string& path) override { g_Config.ReadLayoutFile(path, g_Config.m_strLayoutDir); }
    void LoadItemLayout(bool keep_game_list) override { m_Screens.LoadItemLayout(keep_game_list); }

    // ILaunchHost
    void ShowRunError(const std::string& command_line, const std::string& system_text) override {
        // Without a display the method returns at once, skipping the two-second hold as well,
        // since there is nothing to read.
        if (g_DxDisplay.m_bInitialized == 0) return;
        g_DxDisplay.DrawTextAt(0, 0, "Run Error:", 8, 8, kWhite);
        g_DxDisplay.DrawTextAt(0, 20, command_line, 8, 8, kWhite);
        g_DxDisplay.DrawTextAt(0, 30, system_text, 8, 8, kWhite);
        g_DxDisplay.Present();
        // Blocks the calling thread so that the text stays up for 2000 ms before anything else can
        // draw over it.
        SleepMs(kRunErrorShownMs);
    }
    void StopSelectionVideos() override {}
    void StopBackgroundAndFullScreenVideo() override {}
    void PlayJukeboxFile(const std::string&, bool) override {}
    void ShowLoadingScreen(unsigned delay_ms) override {
        if (g_DxDisplay.m_bInitialized != 0) {
            g_DxDisplay.Clear(0);
            g_DxDisplay.Present();
        }
        // Outside the display check on purpose: the caller gets its delay even when no screen can
        // be cleared.
        SleepMs(delay_ms);
    }
    void ApplyFrontEndLedMode() override {}
    void RaisePluginRunGame() override { nivora::sys::Trace("\r\n#PLUGIN:_RunGame"); }
    void RaisePluginBackToNivora() override { nivora::sys::Trace("\r\n#PLUGIN:_BackToNivora"); }
    void UnacquireMouse() override { g_bMouseDeviceOpen = false; }
    bool ApplyPrefixFilter() override { return false; }
    EntryConfigResult LoadEntryOriginConfig(const std::string& game) override {
        return LoadEntryOriginConfigAt(g_GameList.FindName(game));
    }
    void SetAttractTimer(std::uint32_t period_ms) override {
        if (events::MessageQueue* queue = Queue()) queue->SetTimer(kAttractTimerId, period_ms);
    }
    void KillAttractTimerSoon() override {
        // The timer's handler kills it once the screen saver is off, which the watch has just done.
        events::Message m = events::Message::Of(events::MessageKind::Timer);
        m.timer_id = kAttractTimerId;
        Post(m);
    }
    // Reports the end of a game as an ActivateApp message with active set, so the news travels
    // through the queue and is handled by whoever reads it, not on the calling thread.
    void NotifyGameEnded() override {
        events::Message m = events::Message::Of(events::MessageKind::ActivateApp);
        m.active = true;
        Post(m);
    }
    void ReinitDisplayIfReleased() override {
        // Does nothing before the display has first been started, or while it is still up, so a
        // repeated call is harmless.
        if (!g_bDisplayStarted || g_DxDisplay.m_bInitialized != 0) return;
        if (g_Config.m_bExclusiveMode == "YES") {
            // The flag is set before Init in both modes, and it is also what WindowedAndReady
            // looks at afterwards.
            g_DxDisplay.m_bPageFlip = 1;
            g_DxDisplay.Init(g_Config.m_nResolutionX, g_Config.m_nResolutionY, 16,
                             kCoopFullScreen | kCoopExclusive | kCoopNoWindowChanges);
            return;
        }
        g_DxDisplay.m_bPageFlip = 0;
        g_DxDisplay.SetRenderSize(g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
        nivora::sys::Trace("ACTIVATE INIT*******\r\n");
        // Only the windowed mode retries. The loop stops at the first Init that returns 1; after
        // 100 failures it gives up without reporting, and WindowedAndReady then tells whether a
        // display came up.
        for (int i = 0; i < kReturnDisplayTries; ++i) {
            if (g_DxDisplay.Init(g_Config.m_nResolutionX, g_Config.m_nResolutionY, 16,
                                 kCoopNormal | kCoopNoWindowChanges) == 1)
                break;
            SleepMs(kReturnDisplayPauseMs);
        }
        nivora::sys::Trace("ACTIVATE INIT END*******\r\n");
    }
    void RestartMusic() override {}
    // False after an exclusive start, since that path sets m_bPageFlip to 1.
    bool WindowedAndReady() override { return g_DxDisplay.m_bPageFlip == 0 && g_DxDisplay.m_bInitialized != 0; }
    void RestartSessionAfterGame() override {
        ::StartSession(m_Screens);
        // Read after StartSession, so the flag counts as that call leaves it; the favourites list
        // then replaces the one the session built.
        if (g_bFavoritesMode) ::ShowFavoritesList();
    }
    void ForgetLoadedMedia() override {}
    int Random(int low, int high) override { return g_DxDisplay.GetRandomNumber(low, high); }
    void SleepMs(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // IUiWait: messages that come during a wait are kept and handed back to the loop afterwards;
    // a request to quit ends the wait.
    bool KeepWaiting() override {
        events::MessageQueue* queue = Queue();
        // With no queue there is nothing to read and nobody to ask for an end, so the wait goes
        // on.
        if (!queue) return true;
        bool quit = false;
        // Drains the queue completely, even past a quit, to keep the order intact. With Timer,
        // Quit, ActivateApp waiting, all three go into m_Held and the result is false.
        while (auto m = queue->Peek(true)) {
            quit = quit || EndsTheProgram(m->kind);
            m_Held.push_back(*m);
        }
        return !quit;
    }
    void WaitDone() override {
        events::MessageQueue* queue = Queue();
        // Posted in the order they were taken, so they keep their sequence but land behind
        // whatever has been queued since. If the queue has been unbound meanwhile, they are
        // discarded.
        for (const auto& m : m_Held) {
            if (queue) queue->Post(m);
        }
        m_Held.clear();
    }

private:
    events::MessageQueue* Queue() {
        std::lock_guard lock(m_QueueMutex);
        return m_pQueue;
    }
    // The lock is held across the whole post, so Shutdown cannot clear the pointer and let its
    // caller destroy the queue while a message is being added.
    void Post(const events::Message& m) {
        std::lock_guard lock(m_QueueMutex);
        if (m_pQueue) m_pQueue->Post(m);
    }

    std::mutex m_QueueMutex;
    events::MessageQueue* m_pQueue = nullptr;
    std::deque<events::Message> m_Held;
    CProgramScreenHost m_Screens;
    CKeyTrapKeys m_Keys;
    // Members are built in declaration order, whatever the initializer list says. The spawner,
    // keys, commands and navigation must stay above m_Launcher, which takes references to them,
    // and destruction in reverse then removes the launcher first.
    nivora::process::SpawnLauncher m_Spawner;
    CExternalCommands m_Commands;
    CListNavigation m_Navigation;
    CGameLauncher m_Launcher;
};

// Built on first use and destroyed at process exit; the language makes the first construction
// thread-safe.
CProgramLaunch& Instance() {
    static CProgramLaunch instance;
    return instance;
}

}  // namespace

CListNavigation& ProgramNavigation(events::MessageQueue& queue) {
    Instance().Bind(queue);
    return Instance().Navigation();
}

CGameLauncher& ProgramLauncher(events::MessageQueue& queue) {
    Instance().Bind(queue);
    return Instance().Launcher();
}

// Needs no queue. Until one is bound, a wait started by these commands leaves messages unread,
// because KeepWaiting answers true straight away.
CExternalCommands& ProgramCommands() { return Instance().Commands(); }

// If nothing has used the launcher yet, this builds the instance just to shut it down.
void ShutdownProgramLaunch() { Instance().Shutdown(); }
