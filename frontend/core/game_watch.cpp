#include "frontend/core/game_watch.h"

#include "frontend/core/front_end_state.h"
#include "platform/system/system.h"

namespace {

class CWatchedProgram final : public IRunningProgram {
public:
    CWatchedProgram(CGameWatch& watch, std::shared_ptr<nivora::process::Child> child)
        : m_Watch(watch), m_pChild(std::move(child)) {}
    void Terminate(int) override { m_Watch.RequestEnd(); }
    bool HasExited() override { return !m_pChild->Running(); }

private:
    CGameWatch& m_Watch;
    std::shared_ptr<nivora::process::Child> m_pChild;
};

}  // namespace

CGameWatch::CGameWatch(std::shared_ptr<nivora::process::Child> child, IGameKeys& keys, bool escape_ends_game,
                       Events events)
    : m_pChild(std::move(child)), m_Keys(keys), m_bEscapeEndsGame(escape_ends_game), m_Events(std::move(events)) {}

CGameWatch::~CGameWatch() {
    if (m_Thread.joinable()) {
        RequestEnd();
        m_Thread.join();
    }
}

void CGameWatch::Start() { m_Thread = std::thread([this] { Run(); }); }

void CGameWatch::RequestEnd() { m_bEndRequested = true; }

void CGameWatch::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

std::unique_ptr<IRunningProgram> CGameWatch::MakeRecord() { return std::make_unique<CWatchedProgram>(*this, m_pChild); }

void CGameWatch::Run() {
    do {
        if (m_Keys.IsCreditKeyPressed()) {
            g_bScreenSaverActive = false;
            if (m_Events.credit_key) m_Events.credit_key();
        }
        if (m_bEscapeEndsGame && m_Keys.IsEscapePressed() && g_GameProcessInfo.TerminateAndClose(0)) {
            nivora::sys::Trace("Process Terminated!!!!---------------------------\r\n");
            g_bGameRunning = false;
            g_bScreenSaverActive = false;
        }
        if (m_bEndRequested) {
            m_pChild->Terminate(kTerminateGrace);
            break;
        }
    } while (!m_pChild->Wait(kPollPeriod));
    m_pChild->Wait(std::nullopt);
    m_bEnded = true;
    if (m_Events.ended) m_Events.ended();
}
