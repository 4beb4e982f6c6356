// Tests of platform/files/listing.cpp: ListFolder and the folder listing cache.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/testing.h"
#include "tests/support/temp_dir.h"

namespace nivora::files {
namespace {

namespace fs = std::filesystem;
using nivora::testing::TempDir;
using Names = std::vector<std::string>;

class ListFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names mix upper and lower case, digits, a leading underscore and a name without a
        // dot, so a plain byte-wise sort or a case-sensitive match gives a different list.
        for (const char* name : {"PacMan.ZIP", "galaga.zip", "_a.zip", "A.zip", "b.zip", "B1.zip", "README",
                                 "notes.cfg", "intro.AVI", "1942.zip"}) {
            tmp_.Write(std::string("roms/") + name, name);
        }
        tmp_.MakeFolder("roms/Sub");
        tmp_.MakeFolder("roms/cfg.zip");  // a folder named like a file
        SetDriveFolder('C', tmp_.path());
    }
    // The drive map outlasts the fixture, so it must not go on pointing at a temporary folder that
    // belongs to a finished test.
    void TearDown() override { SetDriveFolder('C', {}); }

    TempDir tmp_;
};

// The names are compared as a vector, so their order counts as well as their presence.
struct ListCase {
    const char* pattern;
    EntryKind kind;
    Names names;
};

// gtest uses this to print the parameter, and the pattern alone identifies a row well enough.
std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << '"' << c.pattern << '"'; }

class ListTable : public ListFolderTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListTable, ListsMatchesInNtfsOrder) {
    EXPECT_EQ(ListFolder("C:\\ROMS", GetParam().pattern, GetParam().kind), GetParam().names)
        << "pattern " << GetParam().pattern;
}

// Names sort by their upper-case form. So "_a.zip" comes last, as '_' (0x5F) follows 'Z' (0x5A),
// and "b.zip" precedes "B1.zip", as '.' (0x2E) is below '1' (0x31). "?" stands for exactly one
// character, which leaves B1.zip out of "?.zip", and "readme.*" also takes README, which has no
// dot.
INSTANTIATE_TEST_SUITE_P(
    Table, ListTable,
    ::testing::Values(
        ListCase{"*.zip", EntryKind::File, {"1942.zip", "A.zip", "b.zip", "B1.zip", "galaga.zip", "PacMan.ZIP", "_a.zip"}},
        ListCase{"*.ZIP", EntryKind::File, {"1942.zip", "A.zip", "b.zip", "B1.zip", "galaga.zip", "PacMan.ZIP", "_a.zip"}},
        ListCase{"*.zip", EntryKind::Any,
                 {"1942.zip", "A.zip", "b.zip", "B1.zip", "cfg.zip", "galaga.zip", "PacMan.ZIP", "_a.zip"}},
        ListCase{"*.zip", EntryKind::Folder, {"cfg.zip"}},
        ListCase{"*", EntryKind::Folder, {"cfg.zip", "Sub"}},
        ListCase{"*.*", EntryKind::Folder, {"cfg.zip", "Sub"}},  // "*.*" takes names without a dot as well
        ListCase{"*.*", EntryKind::File,
                 {"1942.zip", "A.zip", "b.zip", "B1.zip", "galaga.zip", "intro.AVI", "notes.cfg", "PacMan.ZIP",
                  "README", "_a.zip"}},
        ListCase{"*", EntryKind::Any,
                 {"1942.zip", "A.zip", "b.zip", "B1.zip", "cfg.zip", "galaga.zip", "intro.AVI", "notes.cfg",
                  "PacMan.ZIP", "README", "Sub", "_a.zip"}},
        ListCase{"*.avi", EntryKind::File, {"intro.AVI"}}, ListCase{"*.CFG", EntryKind::File, {"notes.cfg"}},
        ListCase{"pacman.zip", EntryKind::File, {"PacMan.ZIP"}}, ListCase{"?.zip", EntryKind::File, {"A.zip", "b.zip"}},
        ListCase{"b*", EntryKind::File, {"b.zip", "B1.zip"}}, ListCase{"readme.*", EntryKind::File, {"README"}},
        ListCase{"*.mp3", EntryKind::Any, {}}));

TEST_F(ListFolderTest, FolderNameIsMatchedWithoutRegardToCase) {
    // The trailing separator makes no difference, and the folder may also be given as a native
    // path, as on the next line.
    EXPECT_EQ(ListFolder("c:\\roms\\", "*.avi"), Names{"intro.AVI"});
    EXPECT_EQ(ListFolder((tmp_ / "ROMS").string(), "*.avi"), Names{"intro.AVI"});
    EXPECT_EQ(ListFolder(tmp_.path().string(), "*", EntryKind::Folder), Names{"roms"});
}

// A missing folder, a file and an empty path give the same result as an empty folder, so the
// caller cannot tell these apart from the list.
TEST_F(ListFolderTest, MissingOrNonFolderGivesAnEmptyList) {
    EXPECT_TRUE(ListFolder("C:\\missing", "*", EntryKind::Any).empty());
    EXPECT_TRUE(ListFolder("C:\\roms\\pacman.zip", "*", EntryKind::Any).empty());
    EXPECT_TRUE(ListFolder("", "*", EntryKind::Any).empty());
}

// An empty folder still holds "." and ".." on disk, and both patterns would match them if they
// were not left out.
TEST_F(ListFolderTest, DotEntriesAreNeverListed) {
    tmp_.MakeFolder("empty");
    EXPECT_TRUE(ListFolder("C:\\empty", "*", EntryKind::Any).empty());
    EXPECT_TRUE(ListFolder("C:\\empty", "*.*", EntryKind::Folder).empty());
}

// A link is sorted by its target: linked_folder is a folder and linked_file a file. The target of
// "dangling" does not exist, so it is not listed as a file, but EntryKind::Any still shows the
// name.
TEST_F(ListFolderTest, SymbolicLinksCountAsWhatTheyName) {
    fs::create_symlink(tmp_ / "roms/Sub", tmp_ / "roms/linked_folder");
    fs::create_symlink(tmp_ / "roms/README", tmp_ / "roms/linked_file");
    fs::create_symlink(tmp_ / "roms/nothing", tmp_ / "roms/dangling");
    EXPECT_EQ(ListFolder("C:\\roms", "linked*", EntryKind::Folder), Names{"linked_folder"});
    EXPECT_EQ(ListFolder("C:\\roms", "linked*", EntryKind::File), Names{"linked_file"});
    EXPECT_TRUE(ListFolder("C:\\roms", "dangling", EntryKind::File).empty());
    EXPECT_EQ(ListFolder("C:\\roms", "dangling", EntryKind::Any), Names{"dangling"});
}

// The cache: a listing is read once and used while its folder is unchanged.
class ListingCacheTest : public ::testing::Test {
protected:
    // The file is written before the pause, since creating it changes the stamps of the media
    // folder.
    void SetUp() override {
        tmp_.Write("media/Snap.png", "png");
        SetDriveFolder('C', tmp_.path());
        // Let the folder's stamps fall behind the clock: a listing read in the same clock tick as the
        // folder's last change is never kept, and these tests count reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    void TearDown() override { SetDriveFolder('C', {}); }

    // Writes with a plain stream instead of WriteFileAtomic, so the cache can learn of the file
    // only from the folder itself.
    static void CreateBehindTheBack(const fs::path& file) { std::ofstream(file) << "x"; }

    TempDir tmp_;
};

TEST_F(ListingCacheTest, CaseInsensitiveLookupsReadTheFolderOnce) {
    const std::size_t before = testing::ListingReadCount();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(FileExists("C:\\media\\SNAP.PNG"));
        ASSERT_FALSE(FileExists("C:\\media\\missing.png"));
        ASSERT_EQ(ListFolder("C:\\media", "*.PNG"), Names{"Snap.png"});
    }
    EXPECT_EQ(testing::ListingReadCount() - before, 1u);  // "media" is found as written, without a listing
}

// A name spelled as on disk is found by asking for it directly, which leaves the counter where it
// was.
TEST_F(ListingCacheTest, ExactNamesNeedNoListing) {
    const std::size_t before = testing::ListingReadCount();
    EXPECT_TRUE(FileExists("C:\\media\\Snap.png"));
    EXPECT_EQ(testing::ListingReadCount(), before);
}

TEST_F(ListingCacheTest, NoticesAFileCreatedBehindItsBack) {
    // These two calls put the old listing into the cache. Without them the later lookups would
    // read the folder for the first time and prove nothing about noticing a change.
    ASSERT_FALSE(FileExists("C:\\media\\NEW.PNG"));
    ASSERT_EQ(ListFolder("C:\\media", "*.png"), Names{"Snap.png"});
    CreateBehindTheBack(tmp_ / "media/new.png");  // changes the folder's modification time
    EXPECT_TRUE(FileExists("C:\\media\\NEW.PNG"));
    EXPECT_EQ(ListFolder("C:\\media", "*.png"), (Names{"new.png", "Snap.png"}));
}

TEST_F(ListingCacheTest, NoticesAFileRemovedBehindItsBack) {
    // The first lookup caches a listing that contains Snap.png; the later answers must come from a
    // new one, not from that entry.
    ASSERT_TRUE(FileExists("C:\\media\\SNAP.PNG"));
    fs::remove(tmp_ / "media/Snap.png");
    EXPECT_FALSE(FileExists("C:\\media\\SNAP.PNG"));
    EXPECT_TRUE(ListFolder("C:\\media", "*").empty());
}

TEST_F(ListingCacheTest, NoticesAChangeThatKeepsTheModificationTime) {
    const fs::path media = tmp_ / "media";
    // Taken before the file is created, so that the old modification time can be put back
    // afterwards.
    struct stat before {};
    ASSERT_EQ(::stat(media.c_str(), &before), 0);
    ASSERT_FALSE(FileExists("C:\\media\\NEW.PNG"));
    // Creating the file moves both stamps of the folder. A program can set the modification time
    // with utimensat, but not the change time, which that call itself updates.
    CreateBehindTheBack(media / "new.png");
    // Put the modification time back; the change time still moves, and the cache checks both.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, media.c_str(), times, 0), 0);
    EXPECT_TRUE(FileExists("C:\\media\\NEW.PNG"));
}

TEST_F(ListingCacheTest, ClearListingCacheReadsAgain) {
    ASSERT_TRUE(FileExists("C:\\media\\SNAP.PNG"));
    const std::size_t before = testing::ListingReadCount();
    // The folder has not changed since the first lookup, so without this call the listing would be
    // reused and the difference would be 0 instead of 1.
    ClearListingCache();
    EXPECT_TRUE(FileExists("C:\\media\\SNAP.PNG"));
    EXPECT_EQ(testing::ListingReadCount() - before, 1u);
    CreateBehindTheBack(tmp_ / "media/new.png");
    ClearListingCache();
    EXPECT_TRUE(FileExists("C:\\media\\NEW.PNG"));
}

TEST_F(ListingCacheTest, SeesFilesWrittenThroughWriteFileAtomic) {
    // Both lines run before the write, so the cache first holds a listing without any .cfg file,
    // and the write through the library has to make that listing obsolete.
    ASSERT_EQ(ListFolder("C:\\media", "*.cfg"), Names{});
    ASSERT_FALSE(FileExists("C:\\media\\LAYOUT.CFG"));
    ASSERT_TRUE(WriteFileAtomic("C:\\media\\Layout.cfg", "x=1\r\n"));
    EXPECT_TRUE(FileExists("C:\\media\\LAYOUT.CFG"));
    EXPECT_EQ(ListFolder("C:\\media", "*.cfg"), Names{"Layout.cfg"});
    EXPECT_EQ(ReadWholeFile("C:\\MEDIA\\layout.CFG"), "x=1\r\n");
}

TEST_F(ListingCacheTest, NoticesChangesMadeInTheSameClockTick) {
    // Where folder stamps come from a clock that moves in steps of milliseconds, a folder read and changed
    // again within one step keeps its stamp; such a listing must not be trusted.
    for (int i = 0; i < 200; ++i) {
        const std::string folder = "burst" + std::to_string(i);
        tmp_.Write(folder + "/first.txt", "x");
        // The upper-case name forces a listing right after the folder was filled, so the read and
        // the next change are likely to fall into one clock step. Using 200 fresh folders makes it
        // probable that some of them do.
        ASSERT_FALSE(FileExists("C:\\" + folder + "\\SECOND.TXT")) << i;
        CreateBehindTheBack(tmp_ / folder / "second.txt");
        // Had the first listing been kept under an unchanged stamp, second.txt would be missing
        // from it and this lookup would fail.
        ASSERT_TRUE(FileExists("C:\\" + folder + "\\SECOND.TXT")) << i;
        ASSERT_EQ(ListFolder("C:\\" + folder, "*.TXT"), (Names{"first.txt", "second.txt"})) << i;
    }
}

// The old folder takes its stamps along when it is renamed, and the same path then leads to a
// different folder. A listing remembered for the path alone would still show Snap.png and miss
// Other.png.
TEST_F(ListingCacheTest, FolderReplacedBehindItsBackIsReadAgain) {
    ASSERT_TRUE(FileExists("C:\\media\\SNAP.PNG"));
    fs::rename(tmp_ / "media", tmp_ / "old");
    tmp_.Write("media/Other.png", "png");
    EXPECT_FALSE(FileExists("C:\\media\\SNAP.PNG"));
    EXPECT_TRUE(FileExists("C:\\media\\OTHER.PNG"));
}

}  // namespace
}  // namespace nivora::files
