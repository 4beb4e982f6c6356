// Tests of platform/files/files.cpp: the path walk, existence, reads, atomic writes and file times.
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/testing.h"
#include "tests/support/temp_dir.h"

namespace nivora::files {
namespace {

namespace fs = std::filesystem;
using nivora::testing::ScopedCurrentFolder;
using nivora::testing::TempDir;

// Windows-form text for a native absolute path ("/tmp/x" -> "\tmp\x").
std::string Backslashed(const fs::path& native) {
    std::string text = native.string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return text;
}

// Gives a set because directory_iterator returns entries in no fixed order. Names that start with
// a dot are included, so a temporary file left behind makes an exact comparison fail.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A cabinet tree with mixed-case names; drive C maps to it for each test.
class FilesTree : public ::testing::Test {
protected:
    // The Dup and Kind folders hold names that differ only in case, so these tests need a
    // temporary folder on a case-sensitive file system.
    void SetUp() override {
        tmp_.Write("Games/ROMS/PacMan.ZIP", "pacman");
        tmp_.Write("Games/ROMS/Galaga.zip", "galaga");
        tmp_.MakeFolder("Games/ROMS/Folder.zip");  // a folder named like a file
        tmp_.MakeFolder("Games/Snap");
        tmp_.Write("Games/Dup/readme.txt", "lower");
        tmp_.Write("Games/Dup/ReadMe.txt", "mixed");
        tmp_.Write("Games/Dup/README.TXT", "upper");
        tmp_.MakeFolder("Games/Kind/data");  // a folder and a file that differ only in case
        tmp_.Write("Games/Kind/data/inner.txt", "inner");
        tmp_.Write("Games/Kind/DATA", "file");
        SetDriveFolder('C', tmp_.path());
    }
    // The drive map and the two write hooks are not part of the fixture and would outlast it.
    // gtest runs TearDown even when an ASSERT has left the test body early, so a failed test does
    // not pass its hooks on to the next one.
    void TearDown() override {
        SetDriveFolder('C', {});
        testing::FailWritesAfterBytes(std::nullopt);
        testing::KillWritesAfterRenames(std::nullopt);
    }

    TempDir tmp_;
};

// One lookup on the fixture's tree: the Windows path, the kind of entry asked for, and the native
// path that must come back in its on-disk spelling.
struct ResolveCase {
    const char* path;
    EntryKind kind;
    const char* expected;  // relative to the tree; nullptr when nothing may resolve
};

// gtest prints a failing parameter through this operator. The kind's numeric value indexes kKinds,
// so the strings must stay in the order of the EntryKind enumerators.
std::ostream& operator<<(std::ostream& out, const ResolveCase& c) {
    static const char* const kKinds[] = {"File", "Folder", "Any"};
    return out << '"' << c.path << "\" " << kKinds[static_cast<int>(c.kind)];
}

class ResolveTable : public FilesTree, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveTable, ResolvesWindowsPaths) {
    const ResolveCase& c = GetParam();
    const std::optional<fs::path> got = Resolve(c.path, c.kind);
    if (c.expected == nullptr) {
        EXPECT_FALSE(got.has_value()) << c.path << " resolved to " << got.value_or("");
    } else {
        ASSERT_TRUE(got.has_value()) << c.path;
        // "." stands for the tree's own folder. It needs a case of its own because path comparison
        // works on the text: tmp_ / "." would keep the dot and differ from tmp_.path().
        EXPECT_EQ(*got, std::string_view(c.expected) == "." ? tmp_.path() : tmp_ / c.expected) << c.path;
    }
}

// Runs of separators count as one, and "C:games" starts at the drive's folder just as "C:\games"
// does. ".." cancels the component before it by text, so "missing\.." and "pacman.zip\.." both
// work although neither can be entered, and at the drive's folder it goes no higher. In Dup,
// "Readme.Txt" equals no name exactly; of the three candidates README.TXT comes first, because its
// second letter 'E' (0x45) sorts before 'e' (0x65).
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveTable,
    ::testing::Values(
        ResolveCase{"C:\\Games\\ROMS\\PacMan.ZIP", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"c:\\games\\roms\\pacman.zip", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:/GAMES/roms/PACMAN.zip", EntryKind::Any, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:\\\\Games\\\\\\ROMS//\\PacMan.ZIP", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:games\\roms\\galaga.ZIP", EntryKind::File, "Games/ROMS/Galaga.zip"},
        ResolveCase{"C:\\", EntryKind::Folder, "."}, ResolveCase{"C:", EntryKind::Folder, "."},
        ResolveCase{"C:\\games\\roms\\folder.zip", EntryKind::File, nullptr},
        ResolveCase{"C:\\games\\roms\\folder.zip", EntryKind::Folder, "Games/ROMS/Folder.zip"},
        ResolveCase{"C:\\games\\roms\\folder.zip", EntryKind::Any, "Games/ROMS/Folder.zip"},
        ResolveCase{"C:\\games\\roms", EntryKind::File, nullptr},
        ResolveCase{"C:\\games\\roms\\missing.zip", EntryKind::Any, nullptr},
        ResolveCase{"C:\\games\\missing\\pacman.zip", EntryKind::Any, nullptr},
        ResolveCase{"C:\\games\\roms\\pacman.zip\\more", EntryKind::Any, nullptr},
        ResolveCase{"C:\\games\\roms\\pac?an.zip", EntryKind::Any, nullptr},  // no wildcards in paths
        ResolveCase{"C:\\games\\roms\\..\\snap", EntryKind::Folder, "Games/Snap"},
        ResolveCase{"C:\\games\\.\\roms\\.\\pacman.zip", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:\\games\\roms\\pacman.zip\\..\\galaga.zip", EntryKind::File, "Games/ROMS/Galaga.zip"},
        ResolveCase{"C:\\games\\missing\\..\\roms\\pacman.zip", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:\\..\\..\\games\\roms\\pacman.zip", EntryKind::File, "Games/ROMS/PacMan.ZIP"},
        ResolveCase{"C:\\games\\roms\\", EntryKind::Any, "Games/ROMS"},
        ResolveCase{"C:\\games\\roms\\pacman.zip\\", EntryKind::Any, nullptr},  // a trailing '\' names a folder
        ResolveCase{"C:\\games\\roms\\", EntryKind::File, nullptr},
        // Several names equal but for case: the exact one, else the first in NTFS order.
        ResolveCase{"C:\\games\\dup\\ReadMe.txt", EntryKind::File, "Games/Dup/ReadMe.txt"},
        ResolveCase{"C:\\games\\dup\\readme.txt", EntryKind::File, "Games/Dup/readme.txt"},
        ResolveCase{"C:\\games\\dup\\Readme.Txt", EntryKind::File, "Games/Dup/README.TXT"},
        // A folder and a file equal but for case: the kind asked for wins, and inner components are folders.
        ResolveCase{"C:\\games\\kind\\data", EntryKind::File, "Games/Kind/DATA"},
        ResolveCase{"C:\\games\\kind\\DATA", EntryKind::Folder, "Games/Kind/data"},
        ResolveCase{"C:\\games\\kind\\DATA", EntryKind::Any, "Games/Kind/DATA"},
        ResolveCase{"C:\\games\\kind\\DATA\\INNER.TXT", EntryKind::File, "Games/Kind/data/inner.txt"},
        ResolveCase{"", EntryKind::Any, nullptr}));

// Paths without a drive or a leading separator start at the process's current folder, here Games,
// and not at the folder of drive C.
TEST_F(FilesTree, RelativePathsStartAtTheCurrentFolder) {
    const ScopedCurrentFolder here(tmp_ / "Games");
    // No kind is given here or for "." below, and one names a file, the other a folder, so the
    // default kind accepts both.
    EXPECT_EQ(Resolve("roms/pacman.zip"), tmp_ / "Games/ROMS/PacMan.ZIP");
    EXPECT_EQ(Resolve("ROMS\\PACMAN.ZIP", EntryKind::File), tmp_ / "Games/ROMS/PacMan.ZIP");
    EXPECT_EQ(Resolve(".\\roms", EntryKind::Folder), tmp_ / "Games/ROMS");
    EXPECT_EQ(Resolve("."), tmp_ / "Games");
    // ".." may go above the current folder.
    EXPECT_EQ(Resolve("..\\games\\snap"), tmp_ / "Games/Snap");
    EXPECT_TRUE(FileExists("roms\\galaga.zip"));
    EXPECT_FALSE(FileExists("roms\\folder.zip"));
    EXPECT_TRUE(FolderExists("roms\\folder.zip"));
}

// A leading separator without a drive letter bypasses the drive map: the text is walked from the
// native root, with either kind of separator and still without regard to case.
TEST_F(FilesTree, LeadingSeparatorStartsAtTheNativeRoot) {
    const fs::path pacman = tmp_ / "Games/ROMS/PacMan.ZIP";
    EXPECT_EQ(Resolve(pacman.string()), pacman);
    EXPECT_EQ(Resolve(Backslashed(tmp_ / "games/roms/PACMAN.ZIP")), pacman);
}

TEST_F(FilesTree, UnmappedDriveIsTheRoot) {
    // Puts Y into the unmapped state explicitly. What follows "Y:" is then walked from the native
    // root, so "Y:\tmp\x" means /tmp/x.
    SetDriveFolder('Y', {});
    EXPECT_EQ(Resolve("Y:" + Backslashed(tmp_ / "GAMES/roms/pacman.zip")), tmp_ / "Games/ROMS/PacMan.ZIP");
}

TEST_F(FilesTree, DriveFolderComesFromTheEnvironmentAtFirstUse) {
    // Drive Q is used by no other test, so this is its first use.
    ASSERT_EQ(::setenv("NIVORA_DRIVE_Q", (tmp_ / "Games").c_str(), 1), 0);
    // This lookup is what makes the drive read its variable, so the variable has to be set before
    // it. The lower-case q also shows that the letter's case does not matter, since later lines
    // use Q for the same drive.
    EXPECT_EQ(Resolve("q:\\roms\\pacman.zip"), tmp_ / "Games/ROMS/PacMan.ZIP");
    ::unsetenv("NIVORA_DRIVE_Q");
    EXPECT_TRUE(FolderExists("Q:\\Snap"));  // read once, kept
    SetDriveFolder('q', tmp_ / "Games/ROMS");  // a setting overrides the environment
    EXPECT_TRUE(FileExists("Q:\\PACMAN.ZIP"));
    // With the folder cleared, "Q:\PACMAN.ZIP" means a file directly under the native root, where
    // the test expects none.
    SetDriveFolder('Q', {});
    EXPECT_FALSE(FileExists("Q:\\PACMAN.ZIP"));
}

TEST_F(FilesTree, DriveFolderMayEndInASeparator) {
    // The extra separator must not show up in the result, which is compared with a path built
    // without it.
    SetDriveFolder('C', tmp_.path().string() + "/");
    EXPECT_EQ(Resolve("C:\\games\\roms\\pacman.zip"), tmp_ / "Games/ROMS/PacMan.ZIP");
}

// Existing components take their on-disk spelling; from the first missing one on, the text is kept
// as written. In "C:\games\NewFolder\Sub\x.txt" games becomes Games, then NewFolder is not found,
// so "NewFolder/Sub/x.txt" is appended unchanged. This gives a usable path for a file that is yet
// to be created.
TEST_F(FilesTree, ToNativeResolvesTheExistingPrefixAndKeepsTheRest) {
    EXPECT_EQ(ToNative("C:\\games\\roms\\pacman.zip"), tmp_ / "Games/ROMS/PacMan.ZIP");
    EXPECT_EQ(ToNative("C:\\games\\roms\\NEW.zip"), tmp_ / "Games/ROMS/NEW.zip");
    EXPECT_EQ(ToNative("C:\\games\\NewFolder\\Sub\\x.txt"), tmp_ / "Games/NewFolder/Sub/x.txt");
    // "new" does not exist, yet ".." cancels it, so the walk goes on in the existing ROMS folder
    // and the double separator counts as one.
    EXPECT_EQ(ToNative("C:\\games\\new\\..\\roms\\\\x.cfg"), tmp_ / "Games/ROMS/x.cfg");
    EXPECT_EQ(ToNative("C:\\games\\roms\\"), tmp_ / "Games/ROMS");
    const ScopedCurrentFolder here(tmp_ / "Games");
    EXPECT_EQ(ToNative("snap\\shot.png"), tmp_ / "Games/Snap/shot.png");
    // An empty path gives the current folder here, whereas Resolve gives nothing for it.
    EXPECT_EQ(ToNative(""), tmp_ / "Games");
}

// The two answers are independent, not opposites. For "Kind\data" both are true, since the file
// query finds DATA and the folder query finds data; for a missing name both are false.
struct ExistsCase {
    const char* path;
    bool file;
    bool folder;
};

std::ostream& operator<<(std::ostream& out, const ExistsCase& c) { return out << '"' << c.path << '"'; }

class ExistsTable : public FilesTree, public ::testing::WithParamInterface<ExistsCase> {};

// Both queries run on the same path, so a row also checks that a folder does not pass for a file,
// as with Folder.zip.
TEST_P(ExistsTable, FileMeansARegularFile) {
    EXPECT_EQ(FileExists(GetParam().path), GetParam().file) << GetParam().path;
    EXPECT_EQ(FolderExists(GetParam().path), GetParam().folder) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Table, ExistsTable,
                         ::testing::Values(ExistsCase{"C:\\Games\\ROMS\\PacMan.ZIP", true, false},
                                           ExistsCase{"c:\\GAMES\\roms\\PACMAN.zip", true, false},
                                           ExistsCase{"C:\\Games\\ROMS\\Folder.zip", false, true},
                                           ExistsCase{"C:\\Games\\ROMS", false, true},
                                           ExistsCase{"C:\\Games\\ROMS\\gone.zip", false, false},
                                           ExistsCase{"C:\\Games\\Kind\\data", true, true},
                                           ExistsCase{"", false, false}));

TEST_F(FilesTree, ReadWholeFileKeepsEveryByte) {
    std::string bytes;
    // Since 7 is odd, i * 7 modulo 256 takes all 256 byte values in each run of 256 steps. The
    // length 4097 is 16 such runs plus one byte, just past a 4096-byte block.
    for (int i = 0; i < 4097; ++i) bytes += static_cast<char>(i * 7);  // NUL, CR, LF and bytes above 0x7F
    tmp_.Write("Games/blob.bin", bytes);
    EXPECT_EQ(ReadWholeFile("C:\\games\\BLOB.BIN"), bytes);
    tmp_.Write("Games/empty.txt", "");
    // An empty file yields an empty string, which callers can tell from the nullopt of a failed
    // read.
    EXPECT_EQ(ReadWholeFile("C:\\games\\empty.txt"), "");
}

// Folders, missing files and the empty path all give the same nullopt, so the caller learns that
// the read failed but not why.
TEST_F(FilesTree, ReadWholeFileFailsForFoldersAndMissingFiles) {
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\folder.zip"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\gone.zip"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(""), std::nullopt);
}

TEST_F(FilesTree, ReadLinesSplitsEveryLineEnd) {
    // Holds CR LF, LF and a lone CR. The pair must count as one line end, or an empty line would
    // appear after "pacman"; the last name has no line end and is still a line.
    tmp_.Write("Games/list.txt", "pacman\r\ngalaga\nmspacman\rdkong");
    EXPECT_EQ(ReadLines("C:\\Games\\LIST.TXT"),
              (std::vector<std::string>{"pacman", "galaga", "mspacman", "dkong"}));
    EXPECT_EQ(ReadLines("C:\\Games\\missing.txt"), std::nullopt);
}

TEST_F(FilesTree, WriteCreatesANewFile) {
    // The folder is matched without regard to case, so "snap" leads to Snap, while the new file
    // keeps the spelling NEW.cfg from the call.
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\snap\\NEW.cfg", "a=1\r\n"));
    EXPECT_EQ(tmp_.Read("Games/Snap/NEW.cfg"), "a=1\r\n");
    // Comparing the whole folder also proves that no temporary file stays behind after success.
    EXPECT_EQ(NamesIn(tmp_ / "Games/Snap"), std::set<std::string>{"NEW.cfg"});
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\snap\\empty.cfg", ""));
    // Empty content must still create a file, although there are no bytes to write.
    EXPECT_TRUE(fs::is_regular_file(tmp_ / "Games/Snap/empty.cfg"));
    EXPECT_EQ(fs::file_size(tmp_ / "Games/Snap/empty.cfg"), 0u);
}

TEST_F(FilesTree, WriteReplacesTheFileItsNameMatches) {
    // The name matches PacMan.ZIP but for case, so that file is replaced under its old spelling. A
    // write that used the caller's spelling would leave a second file, PACMAN.ZIP, which the
    // folder comparison would catch.
    ASSERT_TRUE(WriteFileAtomic("C:\\GAMES\\roms\\PACMAN.ZIP", "new"));
    EXPECT_EQ(tmp_.Read("Games/ROMS/PacMan.ZIP"), "new");
    EXPECT_EQ(NamesIn(tmp_ / "Games/ROMS"), (std::set<std::string>{"Folder.zip", "Galaga.zip", "PacMan.ZIP"}));
}

TEST_F(FilesTree, WriteRoundTripsALargeFile) {
    std::string bytes;
    // The size is 17 bytes over 3 MiB, so the data does not end on a block boundary. The pattern
    // repeats every 251 bytes, a prime, so blocks of a power-of-two size differ from their
    // neighbours and a lost or swapped block would show.
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i) bytes += static_cast<char>(i % 251);
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\big.bin", bytes));
    EXPECT_EQ(ReadWholeFile("C:\\games\\BIG.BIN"), bytes);
}

TEST_F(FilesTree, FailingWriteKeepsTheOldFile) {
    const std::string replacement(10000, 'n');
    // The failure points run from the first byte to one byte short of the 10000 needed. At each of
    // them the old six bytes must survive, since the new content goes to a temporary file until it
    // is complete.
    for (const std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, replacement.size() - 1}) {
        testing::FailWritesAfterBytes(after);
        EXPECT_FALSE(WriteFileAtomic("C:\\games\\roms\\pacman.zip", replacement)) << after;
        EXPECT_EQ(tmp_.Read("Games/ROMS/PacMan.ZIP"), "pacman") << after;
        EXPECT_EQ(NamesIn(tmp_ / "Games/ROMS"), (std::set<std::string>{"Folder.zip", "Galaga.zip", "PacMan.ZIP"}))
            << "the temporary file must go, failing after " << after;
    }
    // The limit is the number of bytes that may still be written, so 10000 lets a 10000-byte file
    // through where 9999 did not.
    testing::FailWritesAfterBytes(replacement.size());  // exactly enough room
    EXPECT_TRUE(WriteFileAtomic("C:\\games\\roms\\pacman.zip", replacement));
    EXPECT_EQ(tmp_.Read("Games/ROMS/PacMan.ZIP"), replacement);
}

// The kill cases show the order of steps. With no rename done the old index is already gone while
// the data is old; after one rename the data is new and the index still missing; after two both
// are new. A reader therefore does not meet an index beside data it was not made for. When the
// disk fills, both old files stay, so the old index is not removed until the new contents are
// written.
TEST_F(FilesTree, FileSetIsWrittenWholeOrLeavesTheSetWithoutItsLastFile) {
    // An index that is only good beside its data: the data goes first, the index last.
    const auto write_set = [](const std::string& data, const std::string& index) {
        // The position in the array matters: the last entry is the one that is missing while the
        // set is being replaced.
        const FileToWrite set[] = {{"C:\\games\\snap\\list.data", data}, {"C:\\games\\snap\\list.index", index}};
        return WriteFileSetAtomic(set);
    };
    // The two optional fields are passed to the write hooks as they are, and nullopt switches a
    // hook off. The last two fields give the expected state of the disk.
    struct Case {
        const char* what;
        std::optional<std::size_t> fail_after_bytes;
        std::optional<int> renames_before_kill;
        const char* data;   // what is on disk afterwards; nullptr: missing
        const char* index;
    } cases[] = {
        {"complete", std::nullopt, std::nullopt, "new data", "new index"},
        {"the disk fills while the set is written", 3, std::nullopt, "old data", "old index"},
        {"killed before the first rename", std::nullopt, 0, "old data", nullptr},
        {"killed between the renames", std::nullopt, 1, "new data", nullptr},
        {"killed after both", std::nullopt, 2, "new data", "new index"},
    };
    for (const auto& c : cases) {
        // Runs with both hooks off and restores the old pair, so a case does not depend on what
        // the one before it left.
        ASSERT_TRUE(write_set("old data", "old index")) << c.what;
        testing::FailWritesAfterBytes(c.fail_after_bytes);
        testing::KillWritesAfterRenames(c.renames_before_kill);
        const bool complete = write_set("new data", "new index");
        // The hooks must be off again before the checks, because the write of other.cfg below
        // would otherwise fail as well.
        testing::FailWritesAfterBytes(std::nullopt);
        testing::KillWritesAfterRenames(std::nullopt);
        // Success is reported exactly when the new index is in place. That includes a limit of two
        // renames, which a set of two files does not exceed.
        EXPECT_EQ(complete, c.index != nullptr && std::string(c.index) == "new index") << c.what;
        EXPECT_EQ(ReadWholeFile("C:\\games\\snap\\list.data"), c.data ? std::optional<std::string>(c.data) : std::nullopt)
            << c.what;
        EXPECT_EQ(ReadWholeFile("C:\\games\\snap\\list.index"), c.index ? std::optional<std::string>(c.index) : std::nullopt)
            << c.what;
        // The next write into the folder clears what a killed one left.
        ASSERT_TRUE(WriteFileAtomic("C:\\games\\snap\\other.cfg", "x"));
        // The listing includes dot files, so after the set's own names are taken out, any leftover
        // temporary file would stand beside other.cfg.
        std::set<std::string> names = NamesIn(tmp_ / "Games/Snap");
        names.erase("list.data");
        names.erase("list.index");
        EXPECT_EQ(names, std::set<std::string>{"other.cfg"}) << c.what;
    }
}

// A temporary name is a dot, the target's name, ".tmp-" and twelve lower-case hex digits. The
// names to be kept each miss one part: the leading dot, the digit count (4 or 13), or the lower
// case. An entry that fits is removed only if it is a regular file and nobody holds its lock.
TEST_F(FilesTree, WritingRemovesOnlyTemporariesNoWriterHolds) {
    const fs::path snap = tmp_ / "Games/Snap";
    tmp_.Write("Games/Snap/.list.cfg.tmp-0123456789ab", "left by a killed write");
    tmp_.Write("Games/Snap/.held.cfg.tmp-00000000000f", "being written");
    for (const char* kept : {"list.cfg.tmp-0123456789ab", ".list.cfg.tmp-0123", ".list.cfg.tmp-0123456789AB",
                             ".list.cfg.tmp-0123456789abc", "notes.txt"})
        tmp_.Write(std::string("Games/Snap/") + kept, "not ours");
    // The name fits the pattern, but a folder is not a temporary file and must stay.
    tmp_.MakeFolder("Games/Snap/.folder.tmp-0123456789ab");
    // Plays the part of another writer. A flock lock belongs to the open file description, so it
    // also conflicts with a separate open in the same process, and no second process is needed.
    const int held = ::open((snap / ".held.cfg.tmp-00000000000f").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\snap\\new.cfg", "new"));
    ::close(held);
    // Of all the entries, only .list.cfg.tmp-0123456789ab is gone: its name fits and it was not
    // locked.
    EXPECT_EQ(NamesIn(snap), (std::set<std::string>{".held.cfg.tmp-00000000000f", "list.cfg.tmp-0123456789ab",
                                                    ".list.cfg.tmp-0123", ".list.cfg.tmp-0123456789AB",
                                                    ".list.cfg.tmp-0123456789abc", "notes.txt",
                                                    ".folder.tmp-0123456789ab", "new.cfg"}));
    // Once its writer is gone it goes with the next write.
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\snap\\new.cfg", "newer"));
    // Closing the descriptor released the lock, so the second write was free to remove the file.
    EXPECT_FALSE(fs::exists(snap / ".held.cfg.tmp-00000000000f"));
}

// The limit is inclusive, and a larger file is refused rather than cut short: "pacman" has 6
// bytes, so 6 is enough and 5 gives nullopt. Zero is a real limit too, which only an empty file
// meets.
TEST_F(FilesTree, ReadWithALimitRefusesLargerFiles) {
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\pacman.zip", 6), "pacman");
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\pacman.zip", 100), "pacman");
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\pacman.zip", 5), std::nullopt);
    EXPECT_EQ(ReadWholeFile("C:\\games\\roms\\pacman.zip", 0), std::nullopt);
    tmp_.Write("Games/Snap/empty.cfg", "");
    EXPECT_EQ(ReadWholeFile("C:\\games\\snap\\empty.cfg", 0), "");
}

TEST_F(FilesTree, FailingWriteOfANewFileLeavesNothing) {
    // Stops after 3 of the 6 bytes. There is no old file to fall back on, so the folder must end
    // up empty, without a partial new.cfg or a temporary file.
    testing::FailWritesAfterBytes(3);
    EXPECT_FALSE(WriteFileAtomic("C:\\games\\snap\\new.cfg", "abcdef"));
    EXPECT_TRUE(NamesIn(tmp_ / "Games/Snap").empty());
}

// A write does not create missing folders, does not replace a folder that has the target's name,
// and refuses a path that ends in a separator or is empty. None of the attempts may leave anything
// on disk.
TEST_F(FilesTree, WriteFailsWhereNoFileCanBe) {
    EXPECT_FALSE(WriteFileAtomic("C:\\games\\missing\\new.cfg", "x"));
    EXPECT_FALSE(fs::exists(tmp_ / "Games/missing"));
    EXPECT_FALSE(WriteFileAtomic("C:\\games\\roms\\folder.zip", "x"));
    EXPECT_TRUE(fs::is_directory(tmp_ / "Games/ROMS/Folder.zip"));
    EXPECT_FALSE(WriteFileAtomic("C:\\games\\snap\\", "x"));
    EXPECT_FALSE(WriteFileAtomic("", "x"));
    EXPECT_TRUE(NamesIn(tmp_ / "Games/Snap").empty());
}

TEST_F(FilesTree, WriteKeepsThePermissions) {
    const fs::path file = tmp_ / "Games/ROMS/Galaga.zip";
    // Mode 0640. The content arrives in a new file that takes the old one's place, so the mode has
    // to be carried over or the file would end up with that of the temporary.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\roms\\galaga.zip", "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Renaming a new file onto the link itself would turn the link into a regular file and leave
// Galaga.zip unchanged. The write has to follow the link and replace the file it names.
TEST_F(FilesTree, WriteThroughASymbolicLinkKeepsTheLink) {
    fs::create_symlink(tmp_ / "Games/ROMS/Galaga.zip", tmp_ / "Games/link.zip");
    ASSERT_TRUE(WriteFileAtomic("C:\\games\\LINK.ZIP", "through"));
    EXPECT_TRUE(fs::is_symlink(tmp_ / "Games/link.zip"));
    EXPECT_EQ(tmp_.Read("Games/ROMS/Galaga.zip"), "through");
}

TEST_F(FilesTree, WriteIntoAFolderThatIsNotWritableFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const fs::path roms = tmp_ / "Games/ROMS";
    // Leaves the folder readable but not writable. The file's own mode does not help, because
    // creating a temporary file and renaming it need write permission on the folder.
    fs::permissions(roms, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomic("C:\\games\\roms\\pacman.zip", "new"));
    // Restores access before the checks, so that the temporary tree can be removed even if they
    // fail.
    fs::permissions(roms, fs::perms::owner_all);
    EXPECT_EQ(tmp_.Read("Games/ROMS/PacMan.ZIP"), "pacman");
    EXPECT_EQ(NamesIn(roms), (std::set<std::string>{"Folder.zip", "Galaga.zip", "PacMan.ZIP"}));
}

TEST_F(FilesTree, FolderThatCannotBeListedStillFindsExactNames) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    const fs::path roms = tmp_ / "Games/ROMS";
    fs::permissions(roms, fs::perms::owner_write | fs::perms::owner_exec);  // may enter, may not list
    // Late enough after the change for a listing to be cached, were an empty, unreadable one cached.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The exact spelling can be checked directly, which needs just the right to enter the folder.
    // The lower-case spelling on the next line needs a listing, so it is not found.
    EXPECT_TRUE(FileExists("C:\\Games\\ROMS\\PacMan.ZIP"));
    EXPECT_FALSE(FileExists("C:\\Games\\ROMS\\pacman.zip"));
    EXPECT_TRUE(FileExists("C:\\Games\\ROMS\\PacMan.ZIP"));  // after the empty listing too
    EXPECT_TRUE(ListFolder("C:\\Games\\ROMS", "*", EntryKind::Any).empty());
    // Without read permission the folder's entries could not be listed when the temporary tree is
    // removed.
    fs::permissions(roms, fs::perms::owner_all);
}

TEST_F(FilesTree, LastWriteTimeCountsHundredsOfNanosecondsFrom1601) {
    const fs::path file = tmp_ / "Games/ROMS/Galaga.zip";
    // The first entry is the access time, left alone by UTIME_OMIT; the second is the modification
    // time, which is the one under test.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // 11,644,473,600 is the number of seconds from 1601 to 1970, and a second holds 10,000,000
    // units of 100 ns. The 123,456,789 ns give 1,234,567 units, with the last 89 ns cut off rather
    // than rounded up.
    EXPECT_EQ(LastWriteTime("C:\\games\\roms\\GALAGA.ZIP"), (1'700'000'000ull + 11'644'473'600ull) * 10'000'000ull + 1'234'567ull);

    const timespec epoch[2] = {{0, UTIME_OMIT}, {0, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (tmp_ / "Games/Snap").c_str(), epoch, 0), 0);
    // At the Unix epoch only the offset is left: 11,644,473,600 times 10,000,000.
    EXPECT_EQ(LastWriteTime("C:\\games\\snap"), 116'444'736'000'000'000ull);  // folders have times too

    EXPECT_EQ(LastWriteTime("C:\\games\\roms\\gone.zip"), std::nullopt);
    EXPECT_EQ(LastWriteTime(""), std::nullopt);
}

}  // namespace
}  // namespace nivora::files
