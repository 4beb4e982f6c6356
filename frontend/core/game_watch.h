// The watch over a running game: a thread per launch that, every 100 ms until the game's process
// ends, looks at the keyboard hook for the credit key (a paying player keeps an attract game) and
// for escape (which ends the game when ESCAPEKILLPROCESS is "YES"), and tells the UI thread when
// the process has ended. The end of the process, not the window focus, ends the game.
//
// The watch is started only once the process exists, its record is in g_GameProcessInfo and
// g_bGameRunning is set, so no key can go unwatched. Ending the game from any side goes through
// the record (one owner, one end); the watch then carries the end out on its own thread, so the UI
// thread never blocks on a program that ignores the polite signal.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "frontend/core/game_process.h"
#include "platform/process/child.h"

// The keyboard hook's view while a game runs.
class IGameKeys {
public:
    virtual ~IGameKeys() = default;
    virtual bool IsCreditKeyPressed() = 0;
    virtual bool IsEscapePressed() = 0;
    virtual int GetKey5Count() = 0;
    virtual int GetKey6Count() = 0;
    virtual void ResetKeyCount() = 0;
};

class CGameWatch {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{100};
    // How long a program has to end after the polite signal before it is killed.
    static constexpr std::chrono::milliseconds kTerminateGrace{1000};

    struct Events {
        std::function<void()> credit_key;  // on the watch thread
        std::function<void()> ended;       // on the watch thread, once, after the process ended
    };

    CGameWatch(std::shared_ptr<nivora::process::Child> child, IGameKeys& keys, bool escape_ends_game, Events events);
    // Joins the thread; a game still running is ended first.
    ~CGameWatch();
    CGameWatch(const CGameWatch&) = delete;
    CGameWatch& operator=(const CGameWatch&) = delete;

    void Start();
    // Asks the watch to end the program (SIGTERM to its group, SIGKILL after the grace); returns at once.
    void RequestEnd();
    bool Ended() const { return m_bEnded.load(); }
    // Waits for the thread (after the end).
    void Join();
    // The record g_GameProcessInfo holds for the game: its Terminate asks this watch to end it.
    std::unique_ptr<IRunningProgram> MakeRecord();
    nivora::process::Child& Child() { return *m_pChild; }

private:
    void Run();

    std::shared_ptr<nivora::process::Child> m_pChild;
    IGameKeys& m_Keys;
    bool m_bEscapeEndsGame;
    Events m_Events;
    std::atomic<bool> m_bEndRequested{false};
    std::atomic<bool> m_bEnded{false};
    std::thread m_Thread;
};
