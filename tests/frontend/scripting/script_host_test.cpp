// The script host with the real engine: slot loading, the raisers and their traces, the published
// list state, the error dialog and the end of the front end, and the guards around runaway scripts.
#include "frontend/scripting/script_host.h"

#include <gtest/gtest.h>

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/key_value_table.h"
#include "frontend/display/dx_display.h"
#include "frontend/lists/list_widget.h"
#include "script_recorders.h"
#include "tests/support/temp_dir.h"

namespace {

class OneRowList final : public IListWidget {
public:
    void RemoveAll() override {}
    void AddItem(const std::string&, const std::string&) override {}
    int GetCount() const override { return 1; }
    int GetSelectedRow() const override { return 2; }
    void SetSelectedRow(int) override {}
    int GetTop() const override { return 5; }
    void SetTop(int) override {}
    bool IsSelectionFixed() const override { return false; }
    std::string GetSelectedKey() const override { return key; }
    std::string key = "pacman.zip";
};

class ScriptHostTest : public ::testing::Test {
protected:
    ScriptHostTest()
        : host({[this] { ++quits; }, [this] { return display_ready; }, [this] { paints.push_back(trace.lines.size()); }}) {
        g_Config = CFrontEndConfig("Nivora.cfg");
        g_Config.m_strPluginDir = (dir / "plugins").string() + "/";
        g_nLastPlugin = 0;
        g_bScriptsSuspended = false;
        g_strActiveConfigName = "C:\\Cab\\Arcade.cfg";
    }
    ~ScriptHostTest() override { SetListWidgets(nullptr, nullptr); }

    // Writes the plug-in NAME whose events EVENTS ("Event:code" pairs) are.
    void Plugin(const std::string& name, const std::vector<std::pair<std::string, std::string>>& events) {
        std::string text;
        for (const auto& [event, code] : events) text += "NivoraEvent " + event + "\r\n" + code + "\r\nend NivoraEvent\r\n";
        dir.Write("plugins/" + name, text);
    }
    void Load(const std::string& order) {
        dir.Write("plugins/Arcade.cfg.plugin.load", order);
        host.LoadPlugins(g_strActiveConfigName);
        host.RecreatePluginEngines();
    }

    nivora::testing::TempDir dir;
    TraceRecorder trace;
    MessageRecorder messages;
    int quits = 0;
    bool display_ready = true;
    std::vector<std::size_t> paints;
    CScriptHost host;
};

}  // namespace

TEST_F(ScriptHostTest, BrowseModeTakesAtMost32FilesInFolderOrder) {
    g_Config.m_bPluginBrowse = "YES";
    host.LoadPlugins(g_strActiveConfigName);
    EXPECT_NE(trace.text().find("No plug'in found.\r\n"), std::string::npos);
    EXPECT_EQ(g_nLastPlugin, 0);  // unchanged

    for (int i = 0; i < 40; ++i) dir.Write("plugins/p" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".nivplug", "");
    dir.Write("plugins/readme.txt", "");
    host.LoadPlugins(g_strActiveConfigName);
    EXPECT_EQ(g_nLastPlugin, 31);
    EXPECT_EQ(host.PluginName(0), "p00.nivplug");
    EXPECT_EQ(host.PluginName(31), "p31.nivplug");
}

TEST_F(ScriptHostTest, ListModeReadsTheOrderListOfTheConfiguration) {
    // No order list: the slots and the last slot stay.
    g_nLastPlugin = 3;
    host.LoadPlugins(g_strActiveConfigName);
    EXPECT_EQ(g_nLastPlugin, 3);

    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "f" + std::to_string(i) + ".nivplug\r\n";
    Load(forty);
    EXPECT_EQ(g_nLastPlugin, 31);
    EXPECT_EQ(host.PluginName(31), "f31.nivplug");

    Load("");
    EXPECT_EQ(g_nLastPlugin, -1);
}

TEST_F(ScriptHostTest, AMissingOrFolderFileLeavesNoEarlierTextsUnderTheNewName) {
    Plugin("clock.nivplug", {{"PluginRender", "LogToConsole \"clock\""}});
    dir.MakeFolder("plugins/folder.nivplug");
    Load("clock.nivplug\r\n");
    EXPECT_TRUE(host.PluginTexts(0).has_render);
    for (const char* name : {"missing.nivplug", "folder.nivplug"}) {
        Load(std::string(name) + "\r\n");
        EXPECT_EQ(host.PluginName(0), name);
        EXPECT_FALSE(host.PluginTexts(0).has_render);
        EXPECT_TRUE(host.PluginTexts(0).events[static_cast<std::size_t>(PluginEvent::PluginRender)].empty());
    }
}

TEST_F(ScriptHostTest, RaisersWriteTheirTraceThenRunEverySlotInOrder) {
    const std::vector<std::pair<std::string, std::string>> events = {
        {"PluginLoadConfig", "LogToConsole GetPluginFileName & \" load\""},
        {"PluginRunGame", "LogToConsole GetPluginFileName & \" run\""},
        {"PluginBackToNivora", "LogToConsole GetPluginFileName & \" back\""},
        {"PluginExit", "LogToConsole GetPluginFileName & \" exit\""},
        {"PluginScreenSaverStart", "LogToConsole GetPluginFileName & \" saver on\""},
        {"PluginScreenSaverStop", "LogToConsole GetPluginFileName & \" saver off\""},
        {"PluginChangeListItem", "LogToConsole GetPluginFileName & \" item\""},
    };
    Plugin("a.nivplug", events);
    Plugin("b.nivplug", events);
    Load("a.nivplug\r\nb.nivplug\r\n");
    struct Case {
        void (CScriptHost::*raise)();
        const char* trace;
        const char* word;
    };
    const Case cases[] = {
        {&CScriptHost::RaisePluginLoadConfig, "\r\n#PLUGIN:_LoadConfig", "load"},
        {&CScriptHost::RaisePluginRunGame, "\r\n#PLUGIN:_RunGame", "run"},
        {&CScriptHost::RaisePluginBackToNivora, "\r\n#PLUGIN:_BackToNivora", "back"},
        {&CScriptHost::RaisePluginExit, "\r\n#PLUGIN:_Exit", "exit"},
        {&CScriptHost::RaisePluginScreenSaverStart, "\r\n#PLUGIN:_ScreenSaverStart", "saver on"},
        {&CScriptHost::RaisePluginScreenSaverStop, "\r\n#PLUGIN:_ScreenSaverStop", "saver off"},
        {&CScriptHost::NotifyListItemChanged, "\r\n#PLUGIN:_ChangeListItem", "item"},
    };
    for (const Case& c : cases) {
        trace.lines.clear();
        (host.*c.raise)();
        const std::string word = c.word;
        EXPECT_EQ(trace.lines, (std::vector<std::string>{c.trace, "a.nivplug " + word + "\r\n", "b.nivplug " + word + "\r\n"}))
            << c.trace;
    }
    // The list move repaints the main screen after its trace, before the plug-ins run.
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0], 1u);
}

TEST_F(ScriptHostTest, RenderRunsOnlyInSlotsWithTheSectionAndWritesNoTrace) {
    Plugin("a.nivplug", {{"PluginRender", "LogToConsole \"a\""}});
    Plugin("b.nivplug", {{"PluginExit", "LogToConsole \"b\""}});
    Plugin("c.nivplug", {{"PluginRender", "LogToConsole \"c\""}});
    Load("a.nivplug\r\nb.nivplug\r\nc.nivplug\r\n");
    trace.lines.clear();
    host.RaisePluginRender();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a\r\n", "c\r\n"}));
    // Suspended scripts run nothing.
    g_bScriptsSuspended = true;
    host.RaisePluginRender();
    EXPECT_EQ(trace.lines.size(), 2u);
}

TEST_F(ScriptHostTest, AKeyOverriddenByOnePluginStillReachesTheOthers) {
    Plugin("keys.nivplug", {{"PluginKeyPressed", "If GetKeyCode = 80 Then SetOverrideKeyPressed"}});
    Plugin("log.nivplug", {{"PluginKeyPressed", "LogToConsole \"key \" & GetKeyCode"}});
    Load("keys.nivplug\r\nlog.nivplug\r\n");
    for (int slot = 0; slot < 2; ++slot) host.PluginObject(slot).m_nKeyCode = 80;
    EXPECT_TRUE(host.RaisePluginKeyPressed());
    EXPECT_NE(trace.text().find("\r\n#PLUGIN:_KeyPressed"), std::string::npos);
    EXPECT_NE(trace.text().find("key 80\r\n"), std::string::npos);
    for (int slot = 0; slot < 2; ++slot) host.PluginObject(slot).m_nKeyCode = 81;
    EXPECT_FALSE(host.RaisePluginKeyPressed());
}

TEST_F(ScriptHostTest, PublishListStateWritesTheSelectedGamesValues) {
    OneRowList list;
    SetListWidgets(nullptr, &list);
    Load("a.nivplug\r\n");
    g_Config.m_bMultiExtension = "YES";  // the extension list is empty: the setting is used
    g_Config.m_strRomExtension = "ZIP";
    g_Config.m_strEmulatorExe = "C:\\MAME\\mame.exe";
    g_Config.m_strConfigName = "";
    host.PublishListStateToPlugins();
    const CurrentGameValues& c = host.PluginObject(0).m_Current;
    EXPECT_EQ(c.rom, "pacman");
    EXPECT_EQ(c.rom_extension, "ZIP");
    EXPECT_EQ(c.rom_file_name, "pacman.ZIP");
    EXPECT_EQ(c.selected_item_index, 7);
    EXPECT_EQ(c.config_file_name, "C:\\Cab\\Arcade.cfg");
    EXPECT_EQ(c.config_name, "Arcade.cfg");
    EXPECT_EQ(c.config_title, "Arcade.cfg");
    EXPECT_EQ(c.emulator_dir, "C:\\MAME");
    EXPECT_EQ(c.emulator_exe, "mame.exe");
    EXPECT_EQ(c.translated_rom, "CONFIG DOESN'T USE ROMNAME TRANSLATOR");
    EXPECT_EQ(host.PluginObject(0).m_pDisplay, &g_DxDisplay);
    // A key without "." is the whole name; an empty key publishes nothing.
    list.key = "galaga";
    host.PublishListState(0);
    EXPECT_EQ(c.rom, "galaga");
    list.key = "";
    host.PublishListState(0);
    EXPECT_EQ(c.rom, "galaga");
}

TEST_F(ScriptHostTest, APluginScriptErrorShowsTheDialogAndEndsTheFrontEnd) {
    struct Case {
        const char* code;
        int line;
        const char* line_text;
    };
    const Case cases[] = {
        {"a = 1\r\nx = = 2", 1, "x = = 2"},    // syntax error
        {"a = 1\r\n  x = 1 / 0  ", 1, "x = 1 / 0"},  // run-time error
    };
    for (const Case& c : cases) {
        CScriptHost fresh({[this] { ++quits; }, [] { return false; }, {}});
        quits = 0;
        messages.messages.clear();
        messages.captions.clear();
        fresh.RecreatePluginEngines();
        fresh.RunPluginScript(c.code, 0);
        // The plug-in's site is quiet: only the dialog, also before the display exists.
        ASSERT_EQ(messages.messages.size(), 1u) << c.code;
        EXPECT_EQ(messages.captions[0], "Plug'in script Error");
        const std::string& text = messages.messages[0];
        EXPECT_EQ(text.find("The Last Script executed with error is :\r\n" + std::string(c.code)), 0u);
        EXPECT_NE(text.find("Script Error :\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nSrc: VBScript"), std::string::npos);
        EXPECT_NE(text.find("\r\nLine:1 \r\nError:"), std::string::npos);
        EXPECT_NE(text.find("Line where error occured is :\r\n" + std::string(c.line_text)), std::string::npos);
        ASSERT_NE(fresh.LastFailure(), nullptr);
        EXPECT_EQ(fresh.LastFailure()->line, c.line);
        EXPECT_EQ(quits, 1);
        // Nothing runs any more until the front end has ended.
        fresh.RunPluginScript("LogToConsole \"late\"", 0);
        EXPECT_EQ(trace.text().find("late"), std::string::npos);
    }
}

TEST_F(ScriptHostTest, AConfigScriptErrorBeforeTheDisplayShowsOnlyTheMessage) {
    display_ready = false;
    host.StartConfigScriptEngine();
    host.RunConfigScript("x = 1 / 0");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].find("Division by zero\r\nSrc: "), 0u);
    EXPECT_EQ(quits, 0);
    display_ready = true;
    host.RunConfigScript("x = 1 / 0");
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.captions[2], "Plug'in script Error");
    EXPECT_EQ(quits, 1);
}

TEST_F(ScriptHostTest, TheConfigurationEngineIsCreatedOnceAndKeepsItsGlobals) {
    host.StartConfigScriptEngine();
    host.RunConfigScript("Dim n : n = n + 1");
    host.StartConfigScriptEngine();
    host.RunConfigScript("n = n + 1 : StoreIntVar 0, n");
    EXPECT_EQ(host.ConfigObject().m_anIntVars[0], 2);
}

TEST_F(ScriptHostTest, AnEndlessRenderLoopIsStoppedByTheStepLimit) {
    Plugin("loop.nivplug", {{"PluginRender", "Do\r\nLoop"}});
    Load("loop.nivplug\r\n");
    host.RaisePluginRender();
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find("steps in one event and was stopped"), std::string::npos);
}

TEST_F(ScriptHostTest, NestedEventsStopAtTheDepthGuard) {
    Plugin("nest.nivplug", {{"PluginChangeListItem", "MsgBox \"again\""}});
    Load("nest.nivplug\r\n");
    messages.on_message = [this] { host.NotifyListItemChanged(); };
    host.NotifyListItemChanged();
    EXPECT_EQ(messages.messages.size(), static_cast<std::size_t>(kMaxNestedPluginEvents));
    EXPECT_NE(trace.text().find("nested events too deep"), std::string::npos);
}

TEST_F(ScriptHostTest, EnginesRecreatedInsideAnEventOutliveTheRunningText) {
    Plugin("a.nivplug", {{"PluginLoadConfig", "Dim kept : kept = 7\r\nMsgBox \"activate\"\r\nStoreIntVar 0, kept\r\n"
                                              "LogToConsole \"after \" & kept"}});
    Load("a.nivplug\r\n");
    int activations = 0;
    messages.on_message = [&] {
        if (activations++ == 0) host.RecreatePluginEngines();
    };
    host.RaisePluginLoadConfig();
    EXPECT_NE(trace.text().find("after 7\r\n"), std::string::npos);
    // The object and its variables survive the new engine.
    EXPECT_EQ(host.PluginObject(0).m_anIntVars[0], 7);
    EXPECT_TRUE(host.PluginReady(0));
}

TEST_F(ScriptHostTest, BadInputNeverHangsOrCrashes) {
    std::string big = "NivoraEvent PluginRender\r\n";
    while (big.size() < (1u << 20)) big += "x = x + 1\r\n";
    big += "StoreIntVar 1, x\r\nend NivoraEvent\r\n";
    dir.Write("plugins/big.nivplug", big);
    Load("big.nivplug\r\n\r\nmissing.nivplug\r\n");
    EXPECT_EQ(g_nLastPlugin, 2);
    host.RaisePluginRender();
    EXPECT_EQ(quits, 0);
    EXPECT_GT(host.PluginObject(0).m_anIntVars[1], 90000);
}
