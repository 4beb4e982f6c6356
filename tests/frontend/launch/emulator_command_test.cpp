// The emulator's command line: templates, the QUOTEPARAMS x NOEMULATOR table, the game argument's
// parts, and names that must never become a second argument, an option or a command.
#include <gtest/gtest.h>

#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/game_launch.h"
#include "launch_test_support.h"

namespace {

using Args = std::vector<std::string>;

// The defaults of a screen: MAMEEXE "C:\MAME\MAME.exe", ROMDIR "C:\Mame\ROMS\", no template,
// QUOTEPARAMS "YES", NOEMULATOR "NO", PASSONLYROMNAME "NO", USEROMEXTENSION "NO".
EmulatorCommandInput Defaults(std::string name = "pacman") {
    CFrontEndConfig config("Nivora.cfg");
    config.SetDefaults();
    return EmulatorInputFor(config, name, "C:\\NivOraFE");
}

TEST(EmulatorCommand, TheDefaultsPassTheGameFileInQuotes) {
    const EmulatorCommand c = BuildEmulatorCommand(Defaults());
    EXPECT_EQ(c.args, (Args{"MAME.exe", "C:\\Mame\\ROMS\\pacman"}));
    EXPECT_EQ(c.line, "MAME.exe \"C:\\Mame\\ROMS\\pacman\"");
    EXPECT_EQ(SplitEmulatorPath("C:\\MAME\\MAME.exe"), (std::pair<std::string, std::string>{"C:\\MAME", "MAME.exe"}));
    EXPECT_EQ(SplitEmulatorPath("mame"), (std::pair<std::string, std::string>{"", "mame"}));
}

TEST(EmulatorCommand, QuoteParamsAndNoEmulatorTable) {
    struct Case {
        const char* quote;
        const char* no_emulator;
        Args args;
        const char* line;
    } cases[] = {
        {"YES", "NO", {"MAME.exe", "C:\\Mame\\ROMS\\pac man"}, "MAME.exe \"C:\\Mame\\ROMS\\pac man\""},
        {"YES", "YES", {"C:\\Mame\\ROMS\\pac man"}, "\"C:\\Mame\\ROMS\\pac man\""},
        {"NO", "NO", {"MAME.exe", "C:\\Mame\\ROMS\\pac man"}, "MAME.exe C:\\Mame\\ROMS\\pac man"},
        {"NO", "other", {"C:\\Mame\\ROMS\\pac man"}, "C:\\Mame\\ROMS\\pac man"},
    };
    for (const auto& c : cases) {
        EmulatorCommandInput in = Defaults("pac man");
        in.quote_params = c.quote;
        in.no_emulator = c.no_emulator;
        const EmulatorCommand out = BuildEmulatorCommand(in);
        EXPECT_EQ(out.args, c.args) << c.quote << " x " << c.no_emulator << ": the blank never splits the argument";
        EXPECT_EQ(out.line, c.line) << c.quote << " x " << c.no_emulator;
    }
}

TEST(EmulatorCommand, TheGameArgumentsParts) {
    struct Case {
        const char* what;
        void (*set)(EmulatorCommandInput&);
        const char* argument;
    } cases[] = {
        {"USEROMEXTENSION adds the extension", [](EmulatorCommandInput& in) { in.use_rom_extension = "YES"; },
         "C:\\Mame\\ROMS\\pacman.ZIP"},
        {"PASSONLYROMNAME gives the bare name", [](EmulatorCommandInput& in) { in.pass_only_rom_name = "YES"; }, "pacman"},
        {"the relative folder", [](EmulatorCommandInput& in) {
             in.use_relative_rom_dir = "YES";
             in.relative_rom_dir = "roms\\";
         }, "roms\\pacman"},
        {"PASSFULLPATH puts the front end's folder before it", [](EmulatorCommandInput& in) { in.pass_full_path = "YES"; },
         "C:\\NivOraFE\\C:\\Mame\\ROMS\\pacman"},
        {"the game's own extension on a multi-extension screen", [](EmulatorCommandInput& in) {
             in.use_rom_extension = "YES";
             in.multi_extension = true;
             in.game_extension = "7z";
         }, "C:\\Mame\\ROMS\\pacman.7z"},
    };
    for (const auto& c : cases) {
        EmulatorCommandInput in = Defaults();
        c.set(in);
        EXPECT_EQ(BuildEmulatorCommand(in).args, (Args{"MAME.exe", c.argument})) << c.what;
    }
}

TEST(EmulatorCommand, AnEmptyMultiExtensionIsReadOnceAsNotYes) {
    // The studio may write MULTIEXTENSION with no value: ROMEXTENSION then serves, and the argument
    // never ends in a bare ".".
    CFrontEndConfig config("Nivora.cfg");
    config.SetDefaults();
    config.m_bMultiExtension = "";
    config.m_bUseRomExtension = "YES";
    const EmulatorCommand c = BuildEmulatorCommand(EmulatorInputFor(config, "pacman", "C:\\FE"));
    EXPECT_EQ(c.args, (Args{"MAME.exe", "C:\\Mame\\ROMS\\pacman.ZIP"}));
}

TEST(EmulatorCommand, ATemplateTakesThePlaceholdersWhateverTheQuoteOptionsSay) {
    EmulatorCommandInput in = Defaults();
    in.command_line = "-rompath \"[ROMDIR]\" [ROMNAME] -ext [ROMEXT] [ROMNAME] [romname]";
    in.quote_params = "NO";
    in.no_emulator = "YES";
    const EmulatorCommand c = BuildEmulatorCommand(in);
    EXPECT_EQ(c.args, (Args{"MAME.exe", "-rompath", "C:\\Mame\\ROMS\\", "pacman", "-ext", "ZIP", "pacman", "[romname]"}));
    EXPECT_TRUE(c.error.empty());
}

TEST(EmulatorCommand, ATranslationFileReplacesTheName) {
    EmulatorCommandInput in = Defaults();
    in.command_line = "[ROMNAME]";
    in.use_trans_file = true;
    in.translated_name = "pacman_zinc";
    EXPECT_EQ(BuildEmulatorCommand(in).args, (Args{"MAME.exe", "pacman_zinc"}));
    in.translated_name = "NOT_FOUND";
    EXPECT_TRUE(BuildEmulatorCommand(in).no_translation);
    in.command_line.clear();
    const EmulatorCommand empty = BuildEmulatorCommand(in);
    EXPECT_EQ(empty.args, (Args{"MAME.exe", ""})) << "without a template the quoted game argument is empty";
    EXPECT_EQ(empty.line, "MAME.exe \"\"");
}

// Names as a ROM folder or a list file may hold them: each stays one argument, in its place, or the
// launch is refused; never a second command, a shell construct or an option.
TEST(EmulatorCommand, NamesNeverBecomeCommandsOrOptions) {
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {
        {"pac man", true},           {"pac\"man", true}, {"pacman; rm -rf ~", true}, {"$(id)", true},
        {"`id`", true},              {"a&b", true},      {"a|b > c", true},          {"-listxml", false},
        {"..", false},               {"..\\..\\x", false}, {"sub/dir", false},
    };
    for (const bool with_template : {false, true}) {
        for (const bool quoted : {false, true}) {
            for (const auto& c : cases) {
                EmulatorCommandInput in = Defaults(c.name);
                in.pass_only_rom_name = "YES";
                in.quote_params = quoted ? "YES" : "NO";
                if (with_template) in.command_line = "-skip [ROMNAME]";
                const EmulatorCommand out = BuildEmulatorCommand(in);
                const std::string what = std::string(c.name) + (with_template ? " (template)" : "") +
                                         (quoted ? " (quoted)" : "");
                if (!c.accepted) {
                    EXPECT_TRUE(out.args.empty()) << what;
                    EXPECT_FALSE(out.error.empty()) << what;
                    continue;
                }
                const Args expected = with_template ? Args{"MAME.exe", "-skip", c.name} : Args{"MAME.exe", c.name};
                EXPECT_EQ(out.args, expected) << what;
            }
        }
    }
}

TEST(OptionalCommands, PlaceholdersGoIntoTheirOwnArguments) {
    CFrontEndConfig config("Nivora.cfg");
    config.SetDefaults();
    config.m_strPreRunCommand = "tool.exe [ROMNAME] \"[ROMDIR][ROMNAME].[ROMEXT]\" [ROMNAME] [CLONEOF] [romname]";
    const auto pre = ExpandOptionalCommand(OptionalCommand::PreRun, config, "pac man");
    EXPECT_EQ(pre.args, (Args{"tool.exe", "pac man", "C:\\Mame\\ROMS\\pac man.ZIP", "pac man", "[romname]"}))
        << "[CLONEOF] without a clone list is empty and drops out";
    config.m_strLoadConfigCommand = "cfg.exe [CONFIG] [ROMNAME] [ROMEXT]";
    config.m_bMultiExtension = "YES";
    const auto load = ExpandOptionalCommand(OptionalCommand::LoadConfig, config, "Arcade.cfg");
    EXPECT_EQ(load.args, (Args{"cfg.exe", "Arcade.cfg", "[ROMNAME]", "ZIP"}));
    config.m_strPostRunCommand = "post.exe $(id) [ROMNAME]";
    EXPECT_EQ(ExpandOptionalCommand(OptionalCommand::PostRun, config, "a;b").args, (Args{"post.exe", "$(id)", "a;b"}));
    EXPECT_FALSE(ExpandOptionalCommand(OptionalCommand::PostRun, config, "-x").ok());
}

TEST(OptionalCommands, EachKindHasItsKeysAndLogPrefix) {
    EXPECT_EQ(KeysOf(OptionalCommand::PreRun).log_prefix, "PRERUN:");
    EXPECT_EQ(KeysOf(OptionalCommand::PostRun).log_prefix, "POSTRUN:");
    EXPECT_EQ(KeysOf(OptionalCommand::LoadConfig).log_prefix, "LOADCONFRUN:");
    EXPECT_EQ(KeysOf(OptionalCommand::Custom2).command, &CFrontEndConfig::m_strCustom2Command);
    EXPECT_EQ(KeysOf(OptionalCommand::Custom2).wait, &CFrontEndConfig::m_bWaitForEndCustom2Command);
    EXPECT_EQ(GpWizToolCommand(7, 3), "GP49Mode.exe 7 3");
}

}  // namespace
