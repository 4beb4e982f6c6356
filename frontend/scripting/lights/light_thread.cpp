#include "frontend/scripting/lights/light_thread.h"

#include <chrono>
#include <system_error>

bool CLightStop::WaitFor(std::uint32_t ms) {
    std::unique_lock lock(m_Mutex);
    return !m_Wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bStop; });
}

bool CLightStop::Requested() const {
    std::lock_guard lock(m_Mutex);
    return m_bStop;
}

void CLightStop::Request() {
    {
        std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Wake.notify_all();
}

void CLightStop::Reset() {
    std::lock_guard lock(m_Mutex);
    m_bStop = false;
}

CLightThread::CLightThread() : CLightThread(Starter{}) {}

CLightThread::CLightThread(Starter starter) : m_Starter(std::move(starter)) {
    if (!m_Starter) m_Starter = [](std::function<void()> run) { return std::thread(std::move(run)); };
}

CLightThread::~CLightThread() { Stop(); }

bool CLightThread::TryStart(Body body) {
    std::lock_guard lock(m_Mutex);
    bool expected = false;
    if (!m_bBusy.compare_exchange_strong(expected, true)) return false;
    if (m_Thread.joinable()) m_Thread.join();  // the last sequence has ended: only its thread is left
    m_Stop.Reset();
    try {
        m_Thread = m_Starter([this, body = std::move(body)] {
            body(m_Stop);
            std::lock_guard idle(m_IdleMutex);
            m_bBusy = false;
            m_Idle.notify_all();
        });
    } catch (const std::system_error&) {
        m_bBusy = false;
        return false;
    }
    if (!m_Thread.joinable()) {  // a starter that gave no thread
        m_bBusy = false;
        return false;
    }
    return true;
}

bool CLightThread::WaitIdle(std::uint32_t bound_ms) {
    std::unique_lock lock(m_IdleMutex);
    return m_Idle.wait_for(lock, std::chrono::milliseconds(bound_ms), [this] { return !m_bBusy.load(); });
}

void CLightThread::Stop() {
    m_Stop.Request();
    std::lock_guard lock(m_Mutex);
    if (m_Thread.joinable()) m_Thread.join();
}
