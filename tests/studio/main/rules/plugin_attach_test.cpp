// Plug-in attachment rules: the order list's place, the 30-entry cap, parameter file names, the help
// a parameter's name calls for, and the outside configuration program as a start request.
#include <gtest/gtest.h>

#include "studio/main/rules/plugin_attach.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

TEST(PluginAttach, OrderListAndFiles) {
    // Only the file name of the configuration counts. This path and the next differ in their
    // separators and lead to the same order list, so both kinds must be recognised.
    EXPECT_EQ(PluginOrderListPath("/cab", "C:\\p\\Demo\\MAME.LIST.CFG"), "/cab\\plugins\\MAME.LIST.CFG.plugin.load");
    EXPECT_EQ(PluginOrderListPath("/cab", "/p/Demo/MAME.LIST.CFG"), "/cab\\plugins\\MAME.LIST.CFG.plugin.load");
    nivora::testing::TempDir app;
    app.Write("plugins/Clock.nivplug", "");
    // The extension is matched whatever its case, and .plugcfg files are left out. The order
    // ignores case too, as byte order would put "Clock" before "anim".
    app.Write("plugins/anim.NIVPLUG", "");
    app.Write("plugins/Clock.plugcfg", "");
    EXPECT_EQ(ListPluginFiles(app.path().string()), (std::vector<std::string>{"anim.NIVPLUG", "Clock.nivplug"}));
}

TEST(PluginAttach, ThirtyAtMostEachOnce) {
    std::vector<std::string> attached;
    EXPECT_TRUE(AttachPlugin(attached, "Clock.nivplug"));
    EXPECT_FALSE(AttachPlugin(attached, "CLOCK.NIVPLUG"));
    // Clock is already in the list, so p1 to p29 bring it to exactly 30, and the next new name is
    // refused without changing the list.
    for (int i = 1; i < 30; ++i) EXPECT_TRUE(AttachPlugin(attached, "p" + std::to_string(i) + ".nivplug"));
    EXPECT_EQ(attached.size(), 30u);
    EXPECT_FALSE(AttachPlugin(attached, "extra.nivplug"));
    EXPECT_EQ(attached.size(), 30u);
}

TEST(PluginAttach, ParameterFileNames) {
    EXPECT_EQ(PluginParamFileName("Clock.nivplug"), "Clock.plugcfg");
    // The extension is found whatever its case and replaced in lower case, while the rest of the
    // name keeps its own.
    EXPECT_EQ(PluginParamFileName("CLOCK.NIVPLUG"), "CLOCK.plugcfg");
    // The replacement takes the first "nivplug" in the name wherever it stands, so here the stem
    // changes and the extension stays.
    EXPECT_EQ(PluginParamFileName("nivplug.nivplug"), "plugcfg.nivplug") << "the first one only";
    // A name that does not contain the extension's text comes back unchanged.
    EXPECT_EQ(PluginParamFileName("odd.txt"), "odd.txt");
}

TEST(PluginAttach, HelpByParameterName) {
    // The expected help lists the key code flag, the folder flag, the file flag and the file
    // filter, in that order. Folder help needs the first "dir" to end the name: "SKINDIR"
    // qualifies, but in "dirdir" the first one stands at the start. What follows "FILE" becomes
    // the filter, trimmed, and with nothing after it the filter is "*". The flags are independent,
    // as "KEYCODEFILEDIR" sets all three.
    const struct {
        const char* key;
        ParamHelp help;
    } cases[] = {
        {"SKINDIR", {false, true, false, ""}},
        {"DIRECTORYNAME", {false, false, false, ""}},
        {"dirdir", {false, false, false, ""}},
        {"BGFILEbmp", {false, false, true, "bmp File|*.bmp"}},
        {"MUSICFILE", {false, false, true, "* File|*.*"}},
        {"LogoFile png ", {false, false, true, "png File|*.png"}},
        {"P1KEYCODE", {true, false, false, ""}},
        {"KEYCODEFILEDIR", {true, true, true, "DIR File|*.DIR"}},
        {"SPEED", {false, false, false, ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpForParam(c.key), c.help) << c.key;
}

TEST(PluginAttach, ParameterRowsKeepTheirLines) {
    const std::vector<std::string> lines = {"SKINDIR=C:\\skins", "X=a=b", "bare"};
    // Only the first equals sign splits a line, so "X=a=b" keeps "a=b" as its value. A line
    // without one becomes a key with an empty value and gains the sign when it is written back.
    const auto rows = ParamRowsFromLines(lines);
    EXPECT_EQ(rows[1], (ParamRow{"X", "a=b"}));
    EXPECT_EQ(ParamRowLines(rows), (std::vector<std::string>{"SKINDIR=C:\\skins", "X=a=b", "bare="}));
}

TEST(PluginAttach, TheConfigurationProgramIsSplitAndStartedFromThePluginsFolder) {
    // The text is split into words and not handed to a shell: the semicolon sticks to "my
    // file.ini" and the words after it are ordinary arguments. Only the first word is placed below
    // the plugins folder. The key is found whatever its case.
    auto request = ConfigToolRequest({{"SPEED", "1"}, {"configtool", "setup.exe -cfg \"my file.ini\"; rm -rf /"}}, "/cab");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->args, (std::vector<std::string>{"/cab\\plugins\\setup.exe", "-cfg", "my file.ini;", "rm", "-rf", "/"}));
    EXPECT_EQ(ConfigToolRequest({{"SPEED", "1"}}, "/cab"), std::nullopt);
    // A value of blanks alone counts as no program, the same as a missing row.
    EXPECT_EQ(ConfigToolRequest({{"CONFIGTOOL", "  "}}, "/cab"), std::nullopt);
}

} // namespace
} // namespace nivora::studio
