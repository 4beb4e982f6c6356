// The running game's process record, shared by the UI thread and the game watcher. One owner holds
// the running program; whoever ends it first does so once, under the record's lock, and every
// other side then finds no program.
#pragma once

#include <memory>
#include <mutex>

// A program the front end started.
class IRunningProgram {
public:
    virtual ~IRunningProgram() = default;
    // Ends the program (and what it started) with EXIT_CODE.
    virtual void Terminate(int exit_code) = 0;
    virtual bool HasExited() = 0;
};

class CGameProcessRecord {
public:
    // Takes over PROGRAM as the running game (a previous one is forgotten without ending it).
    void Set(std::unique_ptr<IRunningProgram> program);
    // Ends and forgets the running program; false when there is none.
    bool TerminateAndClose(int exit_code = 0);
    // Hands the program to the caller (the return from a game waits for it); null when none.
    std::unique_ptr<IRunningProgram> Release();
    bool HasProcess() const;

private:
    mutable std::mutex m_Mutex;
    std::unique_ptr<IRunningProgram> m_pProgram;
};
