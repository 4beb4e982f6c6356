// The optional command lines of a screen (pre-run, post-run, configuration load and the three custom
// keys) and the GP-Wiz49 mode tool.
//
// A command line from a setting is split into arguments first and started without a shell; its
// placeholders ("[ROMNAME]", "[ROMDIR]", "[ROMEXT]", "[CLONEOF]", "[CONFIG]") are put in inside the
// arguments afterwards, so a game name, a clone name or a folder can never add a command or an
// option (see platform/process/placeholders.h). Every started process is owned and reaped; a
// command that is not waited for keeps running on its own.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/lists/str_array.h"
#include "platform/process/child.h"
#include "platform/process/launcher.h"
#include "platform/process/placeholders.h"

class CFrontEndConfig;

// One line per started program ("RUNGAME:", "RUNCOMMAND:", "PRERUN:" ...), written at exit.
extern CStrArray g_RunLog;
// The GP-Wiz49 trace lines of the device diagnostics overlay.
extern CStrArray g_DeviceLogLines;
// Per board (index 7 to 10 used): the command before the last one, the last one, "Success" or
// "Error", and the system's text for the last failure.
extern std::array<std::string, 11> g_aGpWizPrevCommand;
extern std::array<std::string, 11> g_aGpWizLastCommand;
extern std::array<std::string, 11> g_aGpWizStatus;
extern std::array<std::string, 11> g_aGpWizError;

enum class OptionalCommand { PreRun, PostRun, LoadConfig, Custom1, Custom2, Custom3 };
inline constexpr int kOptionalCommandCount = 6;

// The keys of one optional command.
struct OptionalCommandKeys {
    std::string CFrontEndConfig::*command;
    std::string CFrontEndConfig::*hide;  // window hidden when "YES"
    std::string CFrontEndConfig::*wait;  // waited for when "YES"
    std::string_view log_prefix;         // "PRERUN:"
};
const OptionalCommandKeys& KeysOf(OptionalCommand kind);

// The placeholder values of a game command for GAME: its name, ROMDIR, the extension ("[ROMEXT]":
// the game's own with MULTIEXTENSION "YES", else ROMEXTENSION) and its parent from the clone list.
struct GameCommandValues {
    std::string name;
    std::string rom_dir;
    std::string rom_ext;
    std::string clone_of;
};
GameCommandValues GameValuesFor(const CFrontEndConfig& config, const std::string& game);

// The arguments of one optional command for ARGUMENT (the game name, or the configuration name for
// the configuration-load command, whose "[ROMNAME]" and "[CLONEOF]" stay as written).
nivora::process::Expansion ExpandOptionalCommand(OptionalCommand kind, const CFrontEndConfig& config,
                                                 const std::string& argument);

// "GP49Mode.exe <board> <mode>".
std::string GpWizToolCommand(int board, int mode);

// The UI thread's side of a wait: the wait goes on while this says so (the program stops waiting
// when it is asked to quit, and leaves that request for the message loop).
class IUiWait {
public:
    virtual ~IUiWait() = default;
    virtual bool KeepWaiting() = 0;
    // Called once when a wait ends.
    virtual void WaitDone() = 0;
};

// The "Run Error:" screen: the command line, the system's text, for two seconds.
class IRunErrorScreen {
public:
    virtual ~IRunErrorScreen() = default;
    virtual void ShowRunError(const std::string& command_line, const std::string& system_text) = 0;
};

// Waits for CHILD on the UI thread in short steps until it ends, LIMIT passes (nullopt: no limit)
// or the UI stops the wait; true when the child ended.
bool WaitForChild(nivora::process::Child& child, std::optional<std::chrono::milliseconds> limit, IUiWait& ui);

class CExternalCommands {
public:
    // A mode tool that does not end within this time is ended.
    static constexpr std::chrono::milliseconds kGpWizToolLimit{10000};

    CExternalCommands(nivora::process::Launcher& launcher, IRunErrorScreen& errors, IUiWait& ui)
        : m_Launcher(launcher), m_Errors(errors), m_Ui(ui) {}

    // Runs the KIND command for ARGUMENT (see ExpandOptionalCommand); waits for it when its wait key
    // says "YES". A failure shows the error screen and clears g_bGameRunning. Only the pre-run
    // command's process is kept (when USEPRERUNCOMMAND and KILLPRERUNCOMMAND say it is ended after
    // the game); the others run on their own and are reaped when they end.
    void Run(OptionalCommand kind, const std::string& argument);
    // Ends the pre-run command's process (and what it started) when one is kept.
    void EndPreRun();

    // Sets one board's mode and waits for the tool (at most kGpWizToolLimit).
    void RunGpWizModeTool(int board, int mode);
    // Boards 7, 8, 9 and 10, one after the other.
    void SetGpWizBoards(int mode);

private:
    nivora::process::Launcher& m_Launcher;
    IRunErrorScreen& m_Errors;
    IUiWait& m_Ui;
    std::array<std::unique_ptr<nivora::process::Child>, kOptionalCommandCount> m_Records;
};
