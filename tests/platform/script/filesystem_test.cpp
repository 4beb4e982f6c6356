// Scripting.FileSystemObject where a script cannot check itself: the bytes a Unicode stream
// writes, the permission bits behind Attributes, and failures that must leave files as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/files.h"
#include "platform/script/convert.h"
#include "platform/script/engine.h"
#include "platform/script/private/filesystem.h"
#include "tests/support/temp_dir.h"

namespace nivora::script {
namespace {

namespace fs = std::filesystem;

// Runs script text through an Engine against a temporary folder, then checks the result from C++
// by reading bytes and permission bits back from disk. The fixture prepends the same two setup
// lines to each script, turns the outcome into one error number, and reads script variables
// afterwards by name. GoogleTest builds a new fixture for each test, so folder and engine start
// fresh. The tests at the end do without it: one calls the path function directly, the other
// changes the drive map, current folder and environment of the whole process and has to put them
// back.
class ScriptFileSystem : public ::testing::Test {
 protected:
  // Runs TEXT with fso set and the folder's native path in root; the error number, 0 on success.
  std::int32_t Run(const std::string& text) {
    // The path goes into a script string literal unescaped, so it must not contain a double quote.
    // It has native forward slashes while the scripts append names with a backslash, so the mixed
    // form is exercised too.
    const std::string prelude = "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nroot = \"" +
                                dir_.path().string() + "\"\n";
    return engine_.Run(prelude + text) ? 0 : engine_.last_error().number;
  }
  // The script must have assigned the name before this is called, and not with Null, for which
  // ToString throws.
  std::string Global(const char* name) { return ToString(*engine_.Global(name)); }
  fs::perms Perms(const char* name) { return fs::status(dir_ / name).permissions(); }

  nivora::testing::TempDir dir_;
  Engine engine_;
};

TEST_F(ScriptFileSystem, UnicodeStreamWritesUtf16LeWithOneMark) {
  // Mode 8 appends and -1 asks for Unicode, so the second opening meets a file that already has
  // its mark and must not write another.
  ASSERT_EQ(Run("Set t = fso.CreateTextFile(root & \"\\u.txt\", True, True)\n"
                "t.WriteLine \"A\" & ChrW(8364)\nt.Close\n"
                "Set t = fso.OpenTextFile(root & \"\\u.txt\", 8, False, -1)\nt.Write Chr(233)\nt.Close\n"),
            0);
  // Mark, A, euro sign, CR, LF and Chr(233) take two bytes each, 12 in all. The length is passed
  // because the text contains NUL bytes, and the literal is split because A is a hex digit and
  // would otherwise extend the \xFE escape.
  EXPECT_EQ(dir_.Read("u.txt"), std::string("\xFF\xFE" "A\0\xAC\x20\r\0\n\0\xE9\0", 12));
  // Created empty, then closed: the mark alone.
  ASSERT_EQ(Run("fso.CreateTextFile(root & \"\\e.txt\", True, True).Close\n"
                "fso.OpenTextFile(root & \"\\n.txt\", 2, True, -1).Close\n"),
            0);
  EXPECT_EQ(dir_.Read("e.txt"), "\xFF\xFE");
  EXPECT_EQ(dir_.Read("n.txt"), "\xFF\xFE");
}

TEST_F(ScriptFileSystem, UnicodeStreamReadsWithAndWithoutTheMark) {
  // A (U+0041), the euro sign, a CJK character the code page lacks, then a line end.
  dir_.Write("m.txt", std::string("\xFF\xFE" "A\0\xAC\x20\x2D\x4E\r\0\n\0B\0", 14));
  // No mark here: the -1 in the OpenTextFile call alone says that these four bytes are two
  // characters.
  dir_.Write("bare.txt", std::string("x\0y\0", 4));
  ASSERT_EQ(Run("Set t = fso.OpenTextFile(root & \"\\m.txt\", 1, False, -1)\n"
                "l1 = t.ReadLine: l2 = t.ReadLine: e = t.AtEndOfStream\n"
                "bare = fso.OpenTextFile(root & \"\\bare.txt\", 1, False, -1).ReadAll\n"),
            0);
  // The euro sign becomes byte 0x80 of the code page, and the CJK character, which has no place
  // there, becomes a question mark.
  EXPECT_EQ(Global("l1"), "A\x80?");
  // The last line has no line end, yet ReadLine returns it and only then is the stream at its end.
  EXPECT_EQ(Global("l2"), "B");
  EXPECT_EQ(Global("e"), "True");
  EXPECT_EQ(Global("bare"), "xy");
}

TEST_F(ScriptFileSystem, ReadOnlyAttributeIsTheWritePermission) {
  dir_.Write("r.txt", "data");
  // Group write is set on purpose: setting ReadOnly has to clear it along with the owner's, not
  // just the owner's bit.
  fs::permissions(dir_ / "r.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                                      fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(Run("Set f = fso.GetFile(root & \"\\r.txt\")\nf.Attributes = 1\na = f.Attributes\n"), 0);
  EXPECT_EQ(Global("a"), "1") << "bits as given: Archive was cleared";
  EXPECT_EQ(Perms("r.txt") & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  EXPECT_EQ(Perms("r.txt") & fs::perms::owner_read, fs::perms::owner_read) << "reading stays allowed";
  // Writing, appending, copying over and deleting without force all refuse and keep the file.
  for (const char* step : {"Set x = fso.OpenTextFile(root & \"\\r.txt\", 2)",
                           "Set x = fso.OpenTextFile(root & \"\\r.txt\", 8)",
                           "Set x = fso.CreateTextFile(root & \"\\r.txt\", True)",
                           "fso.CopyFile root & \"\\other.txt\", root & \"\\r.txt\", True",
                           "fso.DeleteFile root & \"\\r.txt\""}) {
    dir_.Write("other.txt", "other");
    // 70 is "Permission denied". POSIX lets a folder's owner delete a file whatever the file's own
    // bits say, so the refusal to delete must come from the script object and not from the system.
    EXPECT_EQ(Run(std::string(step) + "\n"), 70) << step;
    EXPECT_EQ(dir_.Read("r.txt"), "data") << step;
  }
  // Hidden (2) is kept by the object but changes nothing; clearing ReadOnly gives the owner write.
  ASSERT_EQ(Run("Set f = fso.GetFile(root & \"\\r.txt\")\nf.Attributes = 2\na = f.Attributes\n"), 0);
  EXPECT_EQ(Global("a"), "2");
  EXPECT_EQ(Perms("r.txt") & fs::perms::owner_write, fs::perms::owner_write);
  ASSERT_EQ(Run("fso.DeleteFile root & \"\\r.txt\", True\n"), 0);
}

TEST_F(ScriptFileSystem, ForcedDeleteRemovesAReadOnlyFile) {
  dir_.Write("r.txt", "data");
  fs::permissions(dir_ / "r.txt", fs::perms::owner_read);
  ASSERT_EQ(Run("fso.GetFile(root & \"\\r.txt\").Delete True\n"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "r.txt"));
}

TEST_F(ScriptFileSystem, AppendingToAnUnreadableFileFailsWithoutLosingIt) {
  // Permission bits do not stop root from reading, so the append would succeed and the expected
  // error would not come.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  dir_.Write("w.txt", "keep me");
  fs::permissions(dir_ / "w.txt", fs::perms::owner_write);
  EXPECT_EQ(Run("Set t = fso.OpenTextFile(root & \"\\w.txt\", 8)\nt.Write \"x\"\nt.Close\n"), 70);
  // Read permission has to come back first, or the check of the content would itself fail to open
  // the file.
  fs::permissions(dir_ / "w.txt", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir_.Read("w.txt"), "keep me");
}

TEST_F(ScriptFileSystem, FailedCloseIsAnErrorAndCopiesAreWholeOrNothing) {
  dir_.MakeFolder("gone");
  // Error trapping starts only after the folder is deleted, so a failure in the earlier steps
  // still ends the run with its number. Err.Number is copied right after Close, where the lost
  // file shows up.
  ASSERT_EQ(Run("Set t = fso.CreateTextFile(root & \"\\gone\\a.txt\")\nt.Write \"x\"\n"
                "fso.DeleteFolder root & \"\\gone\"\non error resume next\nt.Close\nn = Err.Number\n"),
            0);
  EXPECT_EQ(Global("n"), "70");
  dir_.Write("old.txt", "old");
  dir_.Write("new.txt", "new");
  // 58 is "File already exists". The next call leaves out the overwrite argument and succeeds, so
  // overwriting is the default.
  EXPECT_EQ(Run("fso.CopyFile root & \"\\new.txt\", root & \"\\old.txt\", False\n"), 58);
  EXPECT_EQ(dir_.Read("old.txt"), "old");
  EXPECT_EQ(Run("fso.CopyFile root & \"\\new.txt\", root & \"\\old.txt\"\n"), 0);
  EXPECT_EQ(dir_.Read("old.txt"), "new");
  // A copied program keeps its permission bits; no temporary file is left beside the copy.
  dir_.Write("run.sh", "#!/bin/sh\n");
  fs::permissions(dir_ / "run.sh", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(Run("fso.CopyFile root & \"\\run.sh\", root & \"\\copy.sh\"\n"), 0);
  EXPECT_EQ(dir_.Read("copy.sh"), "#!/bin/sh\n");
  EXPECT_EQ(Perms("copy.sh"), Perms("run.sh"));
  for (const auto& e : fs::directory_iterator(dir_.path())) {
    EXPECT_EQ(e.path().filename().string().find(".copy-"), std::string::npos) << e.path();
  }
}

struct AbsoluteCase {
  const char* path;
  const char* current;
  const char* absolute;
};

TEST(ScriptFileSystemPaths, AbsolutePathNameFoldsDotsAndKeepsTheForm) {
  for (const AbsoluteCase& c : {AbsoluteCase{"roms\\pac.zip", "C:\\games", "C:\\games\\roms\\pac.zip"},
                                AbsoluteCase{".", "C:\\games", "C:\\games"},
                                AbsoluteCase{"..\\..\\..", "C:\\games", "C:\\"},
                                AbsoluteCase{"C:\\a\\.\\b\\..\\c\\", "D:\\x", "C:\\a\\c"},
                                AbsoluteCase{"c:/a//b", "", "c:\\a\\b"},
                                AbsoluteCase{"C:x", "D:\\", "C:\\x"},
                                AbsoluteCase{"/tmp/./x/../y", "C:\\x", "/tmp/y"},
                                AbsoluteCase{"x", "/srv/cab", "/srv/cab/x"}}) {
    EXPECT_EQ(fso::AbsolutePathName(c.path, c.current), c.absolute) << c.path << " in " << c.current;
  }
}

TEST(ScriptDrives, AMappedDriveIsListedAndNamesTheCurrentFolder) {
  nivora::testing::TempDir dir;
  dir.Write("Games/Roms/pac.zip", "x");
  files::SetDriveFolder('Q', dir.path());
  {
    // The current folder lies inside the folder mapped to Q, which is why the script sees it as
    // Q:\Games. The inner block ends this scope before the mapping is changed below.
    nivora::testing::ScopedCurrentFolder cwd(dir / "Games");
    Engine engine;
    ASSERT_TRUE(engine.Run("Set sh = CreateObject(\"WScript.Shell\")\ncur = sh.CurrentDirectory\n"
                           "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"
                           "For Each d In fso.Drives: letters = letters & d.DriveLetter: Next\n"
                           "q = fso.GetFile(\"" + (dir / "Games/Roms/pac.zip").string() + "\").Drive.DriveLetter\n"
                           "size = fso.GetDrive(\"Q:\\\").TotalSize\n"
                           "root = fso.GetDrive(\"q\").RootFolder.SubFolders.Count\n"
                           "sh.Environment(\"Process\")(\"NIVORA_SCRIPT_CHILD\") = \"seen\"\n"
                           "absolute = fso.GetAbsolutePathName(\"Roms\\pac.zip\")\n"))
        << engine.last_error().description;
    EXPECT_EQ(ToString(*engine.Global("cur")), "Q:\\Games");
    EXPECT_EQ(ToString(*engine.Global("letters")).find('Q') != std::string::npos, true);
    EXPECT_EQ(ToString(*engine.Global("letters")).find('C') != std::string::npos, true);
    EXPECT_EQ(ToString(*engine.Global("q")), "Q");
    EXPECT_EQ(ToString(*engine.Global("absolute")), "Q:\\Games\\Roms\\pac.zip");
    EXPECT_GT(ToDouble(*engine.Global("size")), 0.0);
    // Games is the only folder directly under the root; Roms lies one level deeper and is not
    // counted.
    EXPECT_EQ(ToLong(*engine.Global("root")), 1);
    // What programs started from here inherit.
    ASSERT_NE(std::getenv("NIVORA_SCRIPT_CHILD"), nullptr);
    EXPECT_STREQ(std::getenv("NIVORA_SCRIPT_CHILD"), "seen");
  }
  ::unsetenv("NIVORA_SCRIPT_CHILD");
  // The drive map outlives this test, so Q must stop naming the temporary folder before dir goes
  // away.
  files::SetDriveFolder('Q', "/");
}

}  // namespace
}  // namespace nivora::script
