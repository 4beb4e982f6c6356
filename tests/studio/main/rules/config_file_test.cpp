// The key routines on real files: first match ignoring case, nothing trimmed, appends, removals,
// CR LF, line breaks refused; and the small name and listing helpers.
#include <gtest/gtest.h>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

// One row of the edge table: `before` becomes the whole file, one WriteConfigValue call is made,
// and the whole file must then equal `after`, line ends included. `name` becomes part of the
// test's name, so it has to be unique in the table and hold only letters, digits and underscores.
struct SetCase {
    const char* name;
    const char* before;
    const char* key;
    const char* value;
    const char* after;
};

class WriteConfigValueCases : public ::testing::TestWithParam<SetCase> {};

TEST_P(WriteConfigValueCases, ChangesOnlyTheFirstMatchingLine) {
    const SetCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.Write("s.cfg", c.before).string();
    // The key may already exist, be absent, or exist only in another case; the same call has to
    // replace, append or remove accordingly.
    WriteConfigValue(path, c.key, c.value);
    EXPECT_EQ(dir.Read("s.cfg"), c.after);
}

// Every line comes back ended by CR LF, whatever end it had: in "\r\n# note\rA=1\r\n\r\n" the lone
// CR counts as a line break and is written as CR LF. An empty value has two outcomes: with
// "A=1\nB=2\n" and key "a" the present line goes, while with "A=1" and the absent key "B" a line
// "B=" is appended. "KEY = v" has the key "KEY " with its blank, so setting KEY appends a second
// line instead of changing that one.
INSTANTIATE_TEST_SUITE_P(
    EdgeTable, WriteConfigValueCases,
    ::testing::Values(
        SetCase{"ReplacesFirstIgnoringCaseKeyAsCallerSpells", "configname=a\r\nX=1\r\nCONFIGNAME=c\r\n", "CONFIGNAME",
                "b", "CONFIGNAME=b\r\nX=1\r\nCONFIGNAME=c\r\n"},
        SetCase{"EmptyValueRemovesPresentLine", "A=1\nB=2\n", "a", "", "B=2\r\n"},
        SetCase{"EmptyValueOnAbsentKeyAppendsKeyEquals", "A=1", "B", "", "A=1\r\nB=\r\n"},
        SetCase{"SpacesAroundEqualsAreNotTheKey", "KEY = v\r\n", "KEY", "w", "KEY = v\r\nKEY=w\r\n"},
        SetCase{"BlankLinesAndLinesWithoutEqualsStay", "\r\n# note\rA=1\r\n\r\n", "A", "2", "\r\n# note\r\nA=2\r\n\r\n"},
        SetCase{"MissingFileIsCreated", "", "A", "1", "A=1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The value is all that follows the first "=", so "CMD=a=b" yields "a=b", and the later
// "cmd=second" is not reached.
TEST(ReadConfigValue, FirstMatchWholeValueAndMissingFile) {
    TempDir dir;
    const std::string path = dir.Write("s.cfg", "CMD=a=b\r\nname =x\r\ncmd=second\r\nVALUE= spaced \r\n").string();
    EXPECT_EQ(ReadConfigValue(path, "cmd"), "a=b");
    // The line "name =x" holds the key "name " with a blank, so "name" is not found. An absent key
    // and a missing file both read as an empty string, and a caller cannot tell them apart.
    EXPECT_EQ(ReadConfigValue(path, "name"), "");
    EXPECT_EQ(ReadConfigValue(path, "Value"), " spaced ");
    EXPECT_EQ(ReadConfigValue((dir / "gone.cfg").string(), "CMD"), "");
}

// A line break in a key or value would add lines of its own: "2\r\nPASSWORD=x" would set a second
// key. A lone LF is refused as well, and so is a break inside the key.
TEST(WriteConfigValue, RefusesALineBreakAndKeepsTheFile) {
    TempDir dir;
    const std::string path = dir.Write("s.cfg", "A=1\r\n").string();
    EXPECT_THROW(WriteConfigValue(path, "A", "2\r\nPASSWORD=x"), StudioError);
    EXPECT_THROW(WriteConfigValue(path, "B", "x\ny"), StudioError);
    EXPECT_THROW(WriteConfigValue(path, "B\r\nC", "x"), StudioError);
    // The bytes are compared after all three refusals, so the check has to come before anything is
    // written.
    EXPECT_EQ(dir.Read("s.cfg"), "A=1\r\n");
}

// The plain routines read a missing file as empty; the strict ones throw StudioError instead.
TEST(StrictKeyRoutines, NeedTheFile) {
    TempDir dir;
    const std::string gone = (dir / "gone.cfg").string();
    EXPECT_THROW(ReadConfigValueStrict(gone, "A"), StudioError);
    EXPECT_THROW(WriteConfigValueStrict(gone, "A", "1"), StudioError);
    EXPECT_THROW(IsSelectionScreen(gone), StudioError);
    // The refused strict write must not leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.cfg"));
    // Blanks around the value are ignored here, unlike in ReadConfigValue, but its case counts: "
    // YES " is true and "yes" is false.
    EXPECT_TRUE(IsSelectionScreen(dir.Write("a.cfg", "IsSelectionScreen= YES \r\n").string()));
    EXPECT_FALSE(IsSelectionScreen(dir.Write("b.cfg", "IsSelectionScreen=yes\r\n").string()));
}

TEST(ConfigFile, ManyKeysOneSaveAndAnEmptyFile) {
    TempDir dir;
    const std::string path = (dir / "s.cfg").string();
    ConfigFile file;
    file.Set("A", "1");
    file.Set("B", "2");
    // Setting "a" finds the line of "A" and replaces it in place with the new spelling, so the
    // file starts with "a=3" and still has two lines.
    file.Set("a", "3");
    file.Save(path);
    EXPECT_EQ(dir.Read("s.cfg"), "a=3\r\nB=2\r\n");
    // Saving a file without lines empties the one on disk; no lone line end is written.
    ConfigFile{}.Save(path);
    EXPECT_EQ(dir.Read("s.cfg"), "");
    // Save does not create a missing folder; it throws.
    EXPECT_THROW(file.Save((dir / "no-such-folder/s.cfg").string()), StudioError);
}

// The prefix must be exactly "EXT=" at the start of the line, so "ext=7z" and the indented "
// EXT=RAR" are left out. Lines are returned whole, prefix included, and a missing file gives an
// empty list.
TEST(ReadExtLines, OnlyExactCaseAtLineStart) {
    TempDir dir;
    const std::string path = dir.Write("s.cfg", "EXT=ZIP\r\nUSESMARTTEXT=YES\r\next=7z\r\n EXT=RAR\r\n").string();
    EXPECT_EQ(ReadExtLines(path), std::vector<std::string>{"EXT=ZIP"});
    EXPECT_TRUE(ReadExtLines((dir / "gone").string()).empty());
}

// Only the last extension is cut, so "X.LIST.CFG" keeps ".LIST". LastPathPart keeps the backslash
// in front of the name, and gives an empty string when the path holds none.
TEST(NameHelpers, StripExtensionAndLastPathPart) {
    EXPECT_EQ(StripExtension("X.LIST.CFG"), "X.LIST");
    EXPECT_EQ(StripExtension("plain"), "plain");
    EXPECT_EQ(LastPathPart("C:\\a\\b"), "\\b");
    EXPECT_EQ(LastPathPart("nothing"), "");
}

TEST(FindFiles, FolderFilesBeforeSubFolderFilesRelativeToRoot) {
    TempDir dir;
    dir.Write("a.png", "");
    dir.Write("note.txt", "");
    dir.Write("s/b.png", "");
    dir.Write(".hidden/c.png", "");
    std::vector<std::string> out;
    // The last argument turns on the sub-folders. Their files follow the folder's own, joined with
    // a backslash as in "s\\b.png", and the folder whose name starts with a dot is not entered.
    FindFiles(dir.path().string(), "*.png", dir.path().string(), out, true);
    EXPECT_EQ(out, (std::vector<std::string>{"a.png", "s\\b.png"}));
    out.clear();
    FindFiles(dir.path().string(), "*.png", dir.path().string(), out, false);
    EXPECT_EQ(out, std::vector<std::string>{"a.png"});
}

} // namespace
} // namespace nivora::studio

namespace nivora::studio {
namespace {

// A file loaded with LoadAsWritten keeps each line's own end when saved, where WriteConfigValue
// turns them all into CR LF.
TEST(ConfigFileAsWritten, KeepsLineEndsAndBytesOfUntouchedLines) {
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    };
    // The bytes \xE9\x80 are not valid UTF-8 and must pass through unchanged. A changed line keeps
    // its own end: LF stays LF in the first row. An appended line ends in CR LF, and a last line
    // without an end is given one first, or "B=2" and "C=4" would run together.
    const Case cases[] = {
        {"A=1\nNAME=caf\xE9\x80\nB=2\n", "B", "3", "A=1\nNAME=caf\xE9\x80\nB=3\n"},
        {"A=1\rB=2", "B", "3", "A=1\rB=3"},       // the last line had no end and still has none
        {"A=1\r\nB=2", "C", "4", "A=1\r\nB=2\r\nC=4\r\n"},
        {"", "A", "1", "A=1\r\n"},
    };
    for (const Case& c : cases) {
        nivora::testing::TempDir dir;
        const std::string path = dir.Write("s.cfg", c.before).string();
        ConfigFile file = ConfigFile::LoadAsWritten(path);
        file.Set(c.key, c.value);
        file.Save(path);
        EXPECT_EQ(dir.Read("s.cfg"), c.after) << c.before;
    }
}

} // namespace
} // namespace nivora::studio
