// The one light thread: a light script or the random show runs on it, never two at once.
//
// The busy flag is taken by whoever starts a sequence and released by the sequence's end (or at
// once when the thread cannot be started). A running sequence can be asked to stop: its sleeps end
// at once and it returns without touching the boards again; Stop joins it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// What a repeated pass that slept not at all sleeps before the next one, so a light script without
// waits (or a show with zero delays) does not keep a processor busy while the screen saver lasts.
inline constexpr std::uint32_t kLedIdlePassMs = 10;

// What a sequence waits with: a stop request ends every wait at once.
class CLightStop {
public:
    // Waits MS milliseconds; false when a stop was asked for (before or during the wait).
    bool WaitFor(std::uint32_t ms);
    bool Requested() const;
    void Request();
    void Reset();

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bStop = false;
};

// How sequences sleep: the real clock, or a test's.
class ILightClock {
public:
    virtual ~ILightClock() = default;
    // Sleeps MS milliseconds unless STOP is asked for; false when it was.
    virtual bool Sleep(std::uint32_t ms, CLightStop& stop) = 0;
};

// Sleeps on STOP's condition variable.
class CRealLightClock final : public ILightClock {
public:
    bool Sleep(std::uint32_t ms, CLightStop& stop) override { return stop.WaitFor(ms); }
};

class CLightThread {
public:
    using Body = std::function<void(CLightStop& stop)>;
    // Starts the thread with a function object (empty: std::thread); tests use one that fails.
    using Starter = std::function<std::thread(std::function<void()>)>;

    CLightThread();
    explicit CLightThread(Starter starter);
    ~CLightThread();  // Stop()
    CLightThread(const CLightThread&) = delete;
    CLightThread& operator=(const CLightThread&) = delete;

    // Takes the busy flag and runs BODY on the light thread; the flag is released when BODY returns.
    // False, and BODY not run, when a sequence is running or the thread could not be started.
    bool TryStart(Body body);
    // Whether a sequence runs (the busy flag).
    bool Busy() const { return m_bBusy.load(); }
    // Waits up to BOUND_MS for the running sequence to end by itself; true when none runs after.
    bool WaitIdle(std::uint32_t bound_ms);
    // Asks the running sequence to stop, wakes it and joins it. No sequence runs afterwards.
    void Stop();

private:
    Starter m_Starter;
    std::atomic<bool> m_bBusy{false};
    CLightStop m_Stop;
    std::mutex m_Mutex;      // m_Thread: starts and joins
    std::mutex m_IdleMutex;  // m_Idle: the end of a sequence
    std::condition_variable m_Idle;
    std::thread m_Thread;
};
