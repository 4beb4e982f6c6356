// Per-game command lines: what "Add Exception" accepts, the names offered and the save.
#include <gtest/gtest.h>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/exception_list.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

TEST(ExceptionLines, WhatAddAccepts) {
    // The game name is trimmed; it is refused with a message when nothing is left or when it holds
    // "=", since the line is split there. A command needs at least five characters: "calc1" is
    // taken, while "calc" gives neither a line nor a message. A line break in the command is
    // refused with a message.
    const struct {
        const char* game;
        const char* command;
        const char* line;     // "" when none is added
        bool message;
    } cases[] = {
        {"pacman", "C:\\emu\\nes.exe -rom pacman", "pacman=C:\\emu\\nes.exe -rom pacman", false},
        {"  pacman ", "calc1", "pacman=calc1", false},
        {"pacman", "calc", "", false},                     // 4 characters: ignored silently
        {"pacman", "a=b=c", "pacman=a=b=c", false},         // the command may hold "="
        {"pacman", " x  ", "", false},
        {"", "notepad", "", true},
        {"   ", "notepad", "", true},
        {"a=b", "notepad", "", true},
        {"pacman", "note\r\npad", "", true},
    };
    for (const auto& c : cases) {
        const auto made = MakeExceptionLine(c.game, c.command);
        // An absent line reads as "" here, so the table needs only one kind of expected value.
        EXPECT_EQ(made.line.value_or(""), c.line) << c.game << "|" << c.command;
        EXPECT_EQ(!made.refusal.empty(), c.message) << c.game << "|" << c.command;
    }
}

// The last name holds several dots, in ".LIST.CFG" as well; only the ".nes" at its very end may
// go.
TEST(ExceptionLines, NamesAreCutAtTheLastDot) {
    EXPECT_EQ(ExceptionGameNames({"pacman.zip", "a.b.zip", "noext", "Zelda(NES)[:]C:\\p\\NES.LIST.CFG[/]futureuse[;]zelda.nes"}),
              (std::vector<std::string>{"pacman", "a.b", "noext", "Zelda(NES)[:]C:\\p\\NES.LIST.CFG[/]futureuse[;]zelda"}));
}

TEST(ExceptionLines, SavingWritesTheFileThenTheKey) {
    nivora::testing::TempDir dir;
    dir.Write("S.LIST.CFG", "ROMDIR=x\r\n");
    const std::string cfg = (dir / "S.LIST.CFG").string();
    // An empty list still creates the file and sets EXCEPTIONFILE.
    SaveExceptions(cfg, {});
    EXPECT_EQ(dir.Read("S.LIST.CFG.Exception"), "");
    EXPECT_EQ(ReadConfigValue(cfg, "EXCEPTIONFILE"), cfg + ".Exception");
    // Equal lines are both kept, in the order given.
    SaveExceptions(cfg, {"pacman=run me", "pacman=run me"});
    EXPECT_EQ(dir.Read("S.LIST.CFG.Exception"), "pacman=run me\r\npacman=run me\r\n");
}

} // namespace
} // namespace nivora::studio
