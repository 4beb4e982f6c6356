#include "frontend/core/external_commands.h"

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/key_value_table.h"
#include "frontend/lists/game_list.h"
#include "platform/process/command_line.h"
#include "platform/system/system.h"

namespace process = nivora::process;
using process::Placeholder;
using process::ValueKind;

CStrArray g_RunLog;
CStrArray g_DeviceLogLines;
std::array<std::string, 11> g_aGpWizPrevCommand;
std::array<std::string, 11> g_aGpWizLastCommand;
std::array<std::string, 11> g_aGpWizStatus;
std::array<std::string, 11> g_aGpWizError;

namespace {

constexpr std::array<OptionalCommandKeys, kOptionalCommandCount> kCommandKeys{{
    {&CFrontEndConfig::m_strPreRunCommand, &CFrontEndConfig::m_bHidePreRunCommand,
     &CFrontEndConfig::m_bWaitForEndPreCommand, "PRERUN:"},
    {&CFrontEndConfig::m_strPostRunCommand, &CFrontEndConfig::m_bHidePostRunCommand,
     &CFrontEndConfig::m_bWaitForEndPostCommand, "POSTRUN:"},
    {&CFrontEndConfig::m_strLoadConfigCommand, &CFrontEndConfig::m_bHideLoadConfigCommand,
     &CFrontEndConfig::m_bWaitForEndLoadConfigCommand, "LOADCONFRUN:"},
    {&CFrontEndConfig::m_strCustom1Command, &CFrontEndConfig::m_bHideCustom1Command,
     &CFrontEndConfig::m_bWaitForEndCustom1Command, "CUSTOM1RUN:"},
    {&CFrontEndConfig::m_strCustom2Command, &CFrontEndConfig::m_bHideCustom2Command,
     &CFrontEndConfig::m_bWaitForEndCustom2Command, "CUSTOM2RUN:"},
    {&CFrontEndConfig::m_strCustom3Command, &CFrontEndConfig::m_bHideCustom3Command,
     &CFrontEndConfig::m_bWaitForEndCustom3Command, "CUSTOM3RUN:"},
}};

constexpr auto kWaitStep = std::chrono::milliseconds(50);
constexpr auto kTerminateGrace = std::chrono::milliseconds(1000);
constexpr unsigned kFirstGpWizBoard = 7;
constexpr unsigned kLastGpWizBoard = 10;

std::size_t IndexOf(OptionalCommand kind) { return static_cast<std::size_t>(kind); }

}  // namespace

const OptionalCommandKeys& KeysOf(OptionalCommand kind) { return kCommandKeys[IndexOf(kind)]; }

GameCommandValues GameValuesFor(const CFrontEndConfig& config, const std::string& game) {
    GameCommandValues values;
    values.name = game;
    values.rom_dir = config.m_strRomDir;
    if (config.m_bMultiExtension == "YES") {
        const int index = g_GameList.FindName(game);
        if (index >= 0) values.rom_ext = g_GameList.GetAt(index).m_strExt;
    } else {
        values.rom_ext = config.m_strRomExtension;
    }
    if (g_bCloneListLoaded) {
        const std::string parent = g_CloneList.Lookup(game);
        if (parent != "NOT_FOUND") values.clone_of = parent;
    }
    return values;
}

process::Expansion ExpandOptionalCommand(OptionalCommand kind, const CFrontEndConfig& config,
                                         const std::string& argument) {
    const std::string& text = config.*KeysOf(kind).command;
    if (kind == OptionalCommand::LoadConfig) {
        const Placeholder placeholders[] = {{"[CONFIG]", argument, ValueKind::Text},
                                            {"[ROMEXT]", config.m_strRomExtension, ValueKind::Text},
                                            {"[ROMDIR]", config.m_strRomDir, ValueKind::Text}};
        return process::ExpandCommandLine(text, placeholders);
    }
    const GameCommandValues values = GameValuesFor(config, argument);
    const Placeholder placeholders[] = {{"[ROMNAME]", values.name, ValueKind::Name},
                                        {"[ROMDIR]", values.rom_dir, ValueKind::Text},
                                        {"[ROMEXT]", values.rom_ext, ValueKind::Text},
                                        {"[CLONEOF]", values.clone_of, ValueKind::Name}};
    return process::ExpandCommandLine(text, placeholders);
}

std::string GpWizToolCommand(int board, int mode) {
    return "GP49Mode.exe " + std::to_string(board) + " " + std::to_string(mode);
}

bool WaitForChild(process::Child& child, std::optional<std::chrono::milliseconds> limit, IUiWait& ui) {
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    for (;;) {
        auto step = kWaitStep;
        if (limit) {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            if (spent >= *limit) break;
            step = std::min(step, *limit - spent);
        }
        if (child.Wait(step)) {
            ended = true;
            break;
        }
        if (!ui.KeepWaiting()) break;
    }
    ui.WaitDone();
    return ended;
}

void CExternalCommands::Run(OptionalCommand kind, const std::string& argument) {
    const OptionalCommandKeys& keys = KeysOf(kind);
    const std::string& text = g_Config.*keys.command;
    nivora::sys::Trace(text + "\r\n");
    const process::Expansion expansion = ExpandOptionalCommand(kind, g_Config, argument);
    const std::string line = expansion.ok() ? process::JoinCommandLine(expansion.args)
                                            : process::ReplacePlaceholders(text, {});
    g_RunLog.Add(std::string(keys.log_prefix) + line);
    auto fail = [&](const std::string& why) {
        nivora::sys::Trace(why + "\r\n");
        m_Errors.ShowRunError(line, why);
        g_bGameRunning = false;
    };
    if (!expansion.ok() || expansion.args.empty()) {
        fail(expansion.ok() ? std::string("The command is empty.") : expansion.error);
        return;
    }
    process::StartRequest request;
    request.args = expansion.args;
    request.hidden = g_Config.*keys.hide == "YES";
    process::Launch launch = m_Launcher.Start(request);
    if (!launch.ok()) {
        fail(launch.error_text);
        return;
    }
    if (g_Config.*keys.wait == "YES") WaitForChild(*launch.child, std::nullopt, m_Ui);
    // Only a pre-run command that the return will end is kept; every other handle goes now, and its
    // process is reaped when it ends, so no finished command lingers.
    const bool ended_later = kind == OptionalCommand::PreRun && g_Config.m_bUsePreRunCommand == "YES" &&
                             g_Config.m_bKillPreRunCommand == "YES";
    m_Records[IndexOf(kind)] = ended_later ? std::move(launch.child) : nullptr;
}

void CExternalCommands::EndPreRun() {
    auto& record = m_Records[IndexOf(OptionalCommand::PreRun)];
    if (!record) return;
    record->Terminate(kTerminateGrace);
    record.reset();
}

void CExternalCommands::RunGpWizModeTool(int board, int mode) {
    const std::string line = GpWizToolCommand(board, mode);
    g_DeviceLogLines.Add(line);
    const bool tracked = board >= 0 && board < static_cast<int>(g_aGpWizStatus.size());
    const auto at = static_cast<std::size_t>(tracked ? board : 0);
    if (tracked) {
        g_aGpWizPrevCommand[at] = g_aGpWizLastCommand[at];
        g_aGpWizLastCommand[at] = line;
    }
    process::StartRequest request;
    request.args = process::SplitCommandLine(line);
    request.hidden = true;
    process::Launch launch = m_Launcher.Start(request);
    if (!launch.ok()) {
        nivora::sys::Trace(launch.error_text + "\r\n");
        if (tracked) {
            g_aGpWizStatus[at] = "Error";
            g_aGpWizError[at] = launch.error_text;
        }
        m_Errors.ShowRunError(line, launch.error_text);
        g_bGameRunning = false;
        return;
    }
    if (tracked) {
        g_aGpWizStatus[at] = "Success";
        g_aGpWizError[at].clear();
    }
    if (!WaitForChild(*launch.child, kGpWizToolLimit, m_Ui)) {
        nivora::sys::Trace("The mode tool did not end in time: " + line + "\r\n");
        launch.child->Terminate(kTerminateGrace);
    }
}

void CExternalCommands::SetGpWizBoards(int mode) {
    for (unsigned board = kFirstGpWizBoard; board <= kLastGpWizBoard; ++board) RunGpWizModeTool(static_cast<int>(board), mode);
}
