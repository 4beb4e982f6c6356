#include "frontend/core/game_process.h"

void CGameProcessRecord::Set(std::unique_ptr<IRunningProgram> program) {
    std::lock_guard lock(m_Mutex);
    m_pProgram = std::move(program);
}

bool CGameProcessRecord::TerminateAndClose(int exit_code) {
    std::unique_ptr<IRunningProgram> program;
    {
        std::lock_guard lock(m_Mutex);
        program = std::move(m_pProgram);
    }
    if (!program) return false;
    program->Terminate(exit_code);
    return true;
}

std::unique_ptr<IRunningProgram> CGameProcessRecord::Release() {
    std::lock_guard lock(m_Mutex);
    return std::move(m_pProgram);
}

bool CGameProcessRecord::HasProcess() const {
    std::lock_guard lock(m_Mutex);
    return m_pProgram != nullptr;
}
