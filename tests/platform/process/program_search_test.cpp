// Tests of platform/process/program_search.cpp: the search order, ".exe" and Windows paths.
#include "platform/process/program_search.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "tests/support/temp_dir.h"

namespace nivora::process {
namespace {

namespace fs = std::filesystem;
using nivora::testing::TempDir;

// A cabinet tree: the front end's folder, the folder a command runs in and two PATH folders.
class ProgramSearchTest : public ::testing::Test {
  protected:
    // The content hardly matters, since these tests search for programs and do not start them.
    // What counts is the permission: without the flag the file has no execute bit for anybody, so
    // the answer is the same when the tests run as root.
    void Program(std::string_view relative, bool executable = true) {
        const fs::path file = tmp_.Write(relative, "#!/bin/sh\nexit 0\n");
        fs::permissions(file,
                        executable ? fs::perms::owner_all : (fs::perms::owner_read | fs::perms::owner_write));
    }

    ProgramSearch Search() const {
        ProgramSearch search;
        search.program_folder = tmp_ / "front";
        search.run_folder = tmp_ / "run";
        // The doubled colon puts an empty entry into the middle of the list. The search has to get
        // past it to reach pathB.
        search.path_folders = (tmp_ / "pathA").string() + "::" + (tmp_ / "pathB").string();
        return search;
    }

    void SetUp() override {
        for (const char* folder : {"front", "run", "pathA", "pathB"})
            tmp_.MakeFolder(folder);
        // The listing cache outlives a single test. Clearing it after the folders are made keeps
        // listings read earlier out of this test's searches.
        files::ClearListingCache();
    }

    fs::path At(std::string_view relative) const { return tmp_ / relative; }

    TempDir tmp_;
};

// One row: these files exist, this name is asked for, this file must be found. An empty found
// stands for ENOENT and an empty path.
struct Layout {
    std::vector<std::string> programs; // files made executable
    std::string name;                  // what the command names
    std::string found;                 // relative path expected, "" when none
};

// The rows fix an order of precedence. The program folder comes before the run folder, and that
// before the PATH folders from left to right. Within a folder the exact name beats the one without
// .exe, but an earlier folder beats both: front/mame wins over run/mame.exe. An ending is dropped
// but not added, so tool.exe does not find tool.exe.exe. A name with a folder part is not looked
// up below the program folder.
TEST_F(ProgramSearchTest, FindsWhereWindowsLooks) {
    const std::vector<Layout> cases = {
        {{"front/tool", "run/tool", "pathA/tool"}, "tool", "front/tool"},
        {{"run/tool", "pathA/tool"}, "tool", "run/tool"},
        {{"pathB/tool"}, "tool", "pathB/tool"},
        {{"pathA/tool", "pathB/tool"}, "tool", "pathA/tool"},
        {{"run/Tool"}, "TOOL", "run/Tool"},
        {{"run/mame"}, "mame.exe", "run/mame"},
        {{"run/mame"}, "MAME.EXE", "run/mame"},
        {{"run/mame.exe", "run/mame"}, "mame.exe", "run/mame.exe"},
        {{"front/mame", "run/mame.exe"}, "mame.exe", "front/mame"},
        {{"run/emu/Mame"}, R"(emu\MAME.exe)", "run/emu/Mame"},
        {{"run/emu/Mame"}, "Emu/mame", "run/emu/Mame"},
        {{"front/emu/mame"}, R"(emu\mame.exe)", ""},
        {{"run/tool.exe.exe"}, "tool.exe", ""},
        {{}, "nothing", ""},
    };
    for (const auto& c : cases) {
        // Files of one row would otherwise answer the next: front/tool from the first row would be
        // found where the third expects pathB/tool.
        TempDir fresh; // one tree per case
        ProgramSearch search;
        for (const char* folder : {"front", "run", "pathA", "pathB"})
            fresh.MakeFolder(folder);
        for (const auto& program : c.programs) {
            fs::permissions(fresh.Write(program, "#!/bin/sh\n"), fs::perms::owner_all);
        }
        search.program_folder = fresh / "front";
        search.run_folder = fresh / "run";
        search.path_folders = (fresh / "pathA").string() + ":" + (fresh / "pathB").string();
        const FoundProgram found = FindProgram(c.name, search);
        if (c.found.empty()) {
            EXPECT_EQ(found.error, ENOENT) << c.name;
            EXPECT_TRUE(found.path.empty());
        } else {
            EXPECT_TRUE(found.ok()) << c.name;
            // The path carries the spelling on disk and not the one asked for: TOOL gives
            // run/Tool.
            EXPECT_EQ(found.path, fresh / c.found) << c.name;
        }
    }
}

TEST_F(ProgramSearchTest, DrivePathGoesThroughTheDriveFolder) {
    Program("drive/MAME/mame");
    // The drive table is shared by the whole process, so the letter is set back right after the
    // search, before the checks.
    files::SetDriveFolder('Q', At("drive"));
    // Three steps meet here: Q: becomes the drive folder, the backslashes become separators, and
    // MAME.exe matches the file mame without its ending and regardless of case.
    const FoundProgram found = FindProgram(R"(Q:\MAME\MAME.exe)", Search());
    files::SetDriveFolder('Q', "/");
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.path, At("drive/MAME/mame"));
}

// The file lies outside all the search folders, so only the path itself can lead to it.
TEST_F(ProgramSearchTest, NativeAbsolutePathPassesThrough) {
    Program("elsewhere/emu");
    EXPECT_EQ(FindProgram(At("elsewhere/emu").string(), Search()).path, At("elsewhere/emu"));
}

// EACCES tells a file that exists but may not run from ENOENT for none at all. The second call
// shows that this also holds when the file is reached by dropping .exe.
TEST_F(ProgramSearchTest, FileThatMayNotRunIsPermissionDenied) {
    Program("run/tool", false);
    EXPECT_EQ(FindProgram("tool", Search()).error, EACCES);
    EXPECT_EQ(FindProgram("tool.exe", Search()).error, EACCES);
}

// A file that may not run does not end the search. It decides the error only when no runnable one
// follows.
TEST_F(ProgramSearchTest, RunnableFileLaterInTheOrderBeatsOneThatMayNotRun) {
    Program("front/tool", false);
    Program("pathB/tool");
    EXPECT_EQ(FindProgram("tool", Search()).path, At("pathB/tool"));
}

// Folders normally carry execute bits, as the right to enter them, so a test of the permission
// alone would accept run/tool.
TEST_F(ProgramSearchTest, FolderOfTheSameNameIsNotAProgram) {
    tmp_.MakeFolder("run/tool");
    Program("pathA/tool");
    EXPECT_EQ(FindProgram("tool", Search()).path, At("pathA/tool"));
}

TEST(FolderOfTest, TextUpToTheLastSeparator) {
    EXPECT_EQ(FolderOf(R"(C:\MAME\MAME.exe)"), R"(C:\MAME)");
    EXPECT_EQ(FolderOf("MAME.exe"), "");
    EXPECT_EQ(FolderOf(R"(a/b\c)"), "a/b");
    EXPECT_EQ(FolderOf(R"(C:\)"), "C:");
}

} // namespace
} // namespace nivora::process
