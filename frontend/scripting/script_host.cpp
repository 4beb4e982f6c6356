#include "frontend/scripting/script_host.h"

#include <algorithm>
#include <cstdio>

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/key_value_table.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_widget.h"
#include "platform/files/files.h"
#include "platform/script/engine.h"
#include "platform/script/error.h"
#include "platform/system/system.h"

int g_nLastPlugin = 0;

namespace {

nivora::script::MessageBoxHandler MessageBoxes() {
    return [](std::string_view prompt, int buttons, std::string_view title) {
        using nivora::sys::MessageAnswer;
        using nivora::sys::MessageButtons;
        const int kind = buttons & 7;
        const MessageButtons shown = kind == 1 ? MessageButtons::OkCancel
                                     : kind == 4 ? MessageButtons::YesNo
                                                 : MessageButtons::Ok;
        const MessageAnswer first = shown == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        switch (nivora::sys::ShowMessage(prompt, title.empty() ? "VBScript" : title, shown, first)) {
        case MessageAnswer::Cancel: return 2;
        case MessageAnswer::Yes: return 6;
        case MessageAnswer::No: return 7;
        default: return 1;
        }
    };
}

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Line LINE of TEXT (lines end with LF), LINE clamped to the text's lines.
std::string_view LineOf(std::string_view text, int& line) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    return lines[static_cast<std::size_t>(line)];
}

std::string AfterLastSeparator(const std::string& path) {
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

std::string FormatScriptError(const std::string& description, const std::string& source, int line,
                              std::int32_t number) {
    char scode[16];
    std::snprintf(scode, sizeof scode, "%x", 0x800A0000u | (static_cast<std::uint32_t>(number) & 0xFFFFu));
    return description + "\r\nSrc: " + source + "\r\nLine:" + std::to_string(line) + " \r\nError:" +
           std::to_string(number & 0xFFFF) + " \r\nScode:" + scode;
}

std::string ScriptErrorDialogText(const ScriptFailure& failure) {
    return "The Last Script executed with error is :\r\n" + failure.script + "\r\n\r\nScript Error :\r\n" +
           failure.error + "\r\n\r\nLine where error occured is :\r\n" + failure.line_text;
}

CScriptHost::CScriptHost(Hooks hooks) : m_Hooks(std::move(hooks)) {}
CScriptHost::~CScriptHost() = default;

bool CScriptHost::StartEngine(Context& context) {
    nivora::script::EngineOptions options;
    options.step_limit = kScriptStepLimit;
    context.engine = std::make_shared<nivora::script::Engine>(options);
    context.engine->SetMessageBoxHandler(MessageBoxes());
    context.engine->AddNamedItem("ScriptObject", context.object, true);
    context.ready = true;
    return true;
}

void CScriptHost::StartConfigScriptEngine() {
    if (m_Config.ready) return;
    StartEngine(m_Config);
}

void CScriptHost::PreprocessConfigScript(const std::string& text) {
    const ConfigScriptOptions options = ::PreprocessConfigScript(m_ConfigTexts, text);
    g_Config.m_bFrameScript = options.frame;
    g_Config.m_bControlScript = options.control;
    g_Config.m_bLayerScript = options.layer;
    g_Config.m_bInputScript = options.input;
}

void CScriptHost::RunConfigScript(const std::string& text) { Run(m_Config, text, false); }

void CScriptHost::RunConfigEvent(ConfigEvent event) {
    RunConfigScript(m_ConfigTexts.events[static_cast<std::size_t>(event)]);
}

void CScriptHost::SetReady(int slot, bool ready) {
    m_Plugins[Index(slot)].ready = ready;
    g_PluginReady[Index(slot)] = ready;
}

bool CScriptHost::PluginReady(int slot) const {
    return slot >= 0 && slot < kPluginSlotCount && m_Plugins[Index(slot)].ready;
}

void CScriptHost::StartPluginEngine(int slot) {
    Context& context = m_Plugins[Index(slot)];
    if (context.ready) return;
    context.object->m_nSlot = slot;
    context.object->m_strPluginFile = m_PluginNames[Index(slot)];
    context.quiet = true;
    SetReady(slot, StartEngine(context));
}

void CScriptHost::BindSharedData(CScriptObject& object) {
    object.SetConfig(&g_Config);
    object.SetGameList(&g_aGameNames);
    object.SetCustomList(&g_aCustomNames);
    object.SetFavoryList(&g_aFavoriteNames);
    object.SetGameExtensionList(&g_aGameExts);
    object.SetCustomExtensionList(&g_aCustomExts);
    object.SetFavoryExtensionList(&g_aFavoriteExts);
    object.SetSimilarList(&g_aSimilarNames);
    object.SetTitleTable(&g_FullNames);
}

void CScriptHost::RecreatePluginEngines() {
    for (int slot = 0; slot < kPluginSlotCount; ++slot) {
        // A run of this engine still on the stack holds its own reference: the engine goes when it returns.
        m_Plugins[Index(slot)].engine.reset();
        SetReady(slot, false);
        StartPluginEngine(slot);
        if (PluginReady(slot)) BindSharedData(*m_Plugins[Index(slot)].object);
    }
}

void CScriptHost::LoadPlugins(const std::string& config_name) {
    const std::string folder = g_Config.m_strPluginDir;
    std::vector<std::string> names;
    if (g_Config.m_bPluginBrowse == "YES") {
        names = nivora::files::ListFolder(folder, "*.nivplug", nivora::files::EntryKind::File);
        if (names.empty()) {
            nivora::sys::Trace("No plug'in found.\r\n");
            return;
        }
    } else {
        const std::string order = folder + "\\" + AfterLastSeparator(config_name) + ".plugin.load";
        if (!nivora::files::FileExists(order)) return;
        names = nivora::files::ReadLines(order).value_or(std::vector<std::string>{});
    }
    if (names.size() > static_cast<std::size_t>(kPluginSlotCount)) names.resize(kPluginSlotCount);
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // A missing or badly declared file must not leave the previous plug-in's texts under the new name.
        m_PluginTexts[slot] = PluginScriptTexts{};
        m_PluginNames[slot] = names[slot];
        PreprocessPluginScript(m_PluginTexts[slot], g_Config.ReadTextFile(folder + "\\" + names[slot]));
    }
    g_nLastPlugin = static_cast<int>(names.size()) - 1;
}

void CScriptHost::RunPluginScript(const std::string& text, int slot) {
    if (slot < 0 || slot >= kPluginSlotCount) return;
    Run(m_Plugins[Index(slot)], text, true);
}

void CScriptHost::Run(Context& context, const std::string& text, bool plugin) {
    if (g_bScriptsSuspended || !context.ready || m_bFailed) return;
    if (text.empty()) return;  // parses and does nothing
    const std::shared_ptr<nivora::script::Engine> engine = context.engine;
    if (engine->Run(text)) return;

    nivora::script::ScriptError e = engine->last_error();
    if (e.number == nivora::script::err::kStepLimit)
        e.description = "The script ran more than " + std::to_string(kScriptStepLimit) +
                        " steps in one event and was stopped (an endless loop?)";
    ScriptFailure failure;
    failure.script = text;
    failure.line = e.line;
    failure.line_text = Trimmed(LineOf(text, failure.line));
    failure.error = FormatScriptError(e.description, e.source, failure.line, e.number);
    m_LastFailure = failure;
    nivora::sys::Trace("#SCRIPT ERROR: " + e.description + "\r\n");
    if (!context.quiet) nivora::sys::ShowMessage(failure.error, "Nivora");
    const bool display = m_Hooks.display_ready && m_Hooks.display_ready();
    if (!display && !plugin) return;
    // The front end ends after the dialog: nothing more runs meanwhile.
    m_bFailed = true;
    nivora::sys::ShowMessage(ScriptErrorDialogText(failure), "Plug'in script Error", nivora::sys::MessageButtons::Ok,
                             nivora::sys::MessageAnswer::Ok, nivora::sys::MessageIcon::Error);
    if (m_Hooks.post_quit) m_Hooks.post_quit();
}

void CScriptHost::Raise(std::string_view trace, PluginEvent event, bool render_only) {
    if (!trace.empty()) nivora::sys::Trace(trace);
    if (m_nEventDepth >= kMaxNestedPluginEvents) {
        nivora::sys::Trace("#PLUGIN: nested events too deep, not raised\r\n");
        return;
    }
    ++m_nEventDepth;
    const auto index = static_cast<std::size_t>(event);
    for (int slot = 0; slot <= std::min(g_nLastPlugin, kPluginSlotCount - 1); ++slot) {
        if (render_only && !m_PluginTexts[Index(slot)].has_render) continue;
        // The text is copied: an activation inside the event may preprocess the slot again.
        const std::string text = m_PluginTexts[Index(slot)].events[index];
        RunPluginScript(text, slot);
    }
    --m_nEventDepth;
}

void CScriptHost::RaisePluginLoadConfig() { Raise("\r\n#PLUGIN:_LoadConfig", PluginEvent::PluginLoadConfig); }
void CScriptHost::RaisePluginRunGame() { Raise("\r\n#PLUGIN:_RunGame", PluginEvent::PluginRunGame); }
void CScriptHost::RaisePluginBackToNivora() { Raise("\r\n#PLUGIN:_BackToNivora", PluginEvent::PluginBackToNivora); }
void CScriptHost::RaisePluginRender() { Raise({}, PluginEvent::PluginRender, true); }
void CScriptHost::RaisePluginExit() { Raise("\r\n#PLUGIN:_Exit", PluginEvent::PluginExit); }
void CScriptHost::RaisePluginScreenSaverStart() {
    Raise("\r\n#PLUGIN:_ScreenSaverStart", PluginEvent::PluginScreenSaverStart);
}
void CScriptHost::RaisePluginScreenSaverStop() {
    Raise("\r\n#PLUGIN:_ScreenSaverStop", PluginEvent::PluginScreenSaverStop);
}

bool CScriptHost::RaisePluginKeyPressed() {
    nivora::sys::Trace("\r\n#PLUGIN:_KeyPressed");
    g_bOverrideKeyPressed = false;
    Raise({}, PluginEvent::PluginKeyPressed);
    return g_bOverrideKeyPressed;
}

void CScriptHost::NotifyListItemChanged() {
    nivora::sys::Trace("\r\n#PLUGIN:_ChangeListItem");
    if (m_Hooks.paint_main_screen) m_Hooks.paint_main_screen();
    Raise({}, PluginEvent::PluginChangeListItem);
}

void CScriptHost::PublishListState(int slot) {
    if (g_bScriptsSuspended) return;
    IListWidget* widget = ActiveListWidget();
    if (widget == nullptr) return;
    const std::string key = widget->GetSelectedKey();
    if (key.empty()) return;
    const int index = widget->GetSelectedRow() + widget->GetTop();
    const std::size_t dot = key.rfind('.');
    const std::string rom = dot == std::string::npos ? key : key.substr(0, dot);
    if (!PluginReady(slot)) return;

    CScriptObject& object = *m_Plugins[Index(slot)].object;
    CurrentGameValues& c = object.m_Current;
    c.item_count = static_cast<std::int32_t>(g_aGameNames.size());
    c.selected_item_index = index;
    c.rom = rom;
    const bool listed_extension = g_Config.m_bMultiExtension == "YES" && index >= 0 &&
                                  static_cast<std::size_t>(index) < g_aGameExts.size();
    c.rom_extension = listed_extension ? g_aGameExts[static_cast<std::size_t>(index)] : g_Config.m_strRomExtension;
    c.rom_file_name = rom + "." + c.rom_extension;
    const std::string title = g_FullNames.Lookup(rom);
    c.rom_title = title == "NOT_FOUND" ? rom : title;
    c.config_file_name = g_strActiveConfigName;
    c.config_name = AfterLastSeparator(g_strActiveConfigName);
    c.config_title = g_Config.m_strConfigName.empty() ? c.config_name : g_Config.m_strConfigName;
    const std::string& exe = g_Config.m_strEmulatorExe;
    const std::size_t backslash = exe.rfind('\\');
    c.emulator_dir = backslash == std::string::npos ? std::string() : exe.substr(0, backslash);
    c.emulator_exe = backslash == std::string::npos ? exe : exe.substr(backslash + 1);
    c.translated_rom = g_Config.m_bUseTransFile == "YES" ? g_TransTable.Lookup(rom)
                                                          : std::string("CONFIG DOESN'T USE ROMNAME TRANSLATOR");
    object.SetDisplay(&g_DxDisplay);
}

void CScriptHost::PublishListStateToPlugins() {
    if (g_bScriptsSuspended) return;
    for (int slot = 0; slot < kPluginSlotCount; ++slot)
        if (PluginReady(slot)) PublishListState(slot);
}
