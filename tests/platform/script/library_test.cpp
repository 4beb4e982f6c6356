// The built-in library as scripts reach it: byte-string functions, LoadPicture, the locale and
// GetObject stubs. Cases a conformance script cannot check by itself live here (exact bytes, error
// descriptions, files set up from C++).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/script/convert.h"
#include "platform/script/engine.h"
#include "platform/script/private/picture_header.h"
#include "tests/support/temp_dir.h"

namespace nivora::script {
namespace {

// Feeds the engine expressions and short scripts and compares the result, its subtype or the
// raised error with tables. Each case gets its own Engine, so no script state passes from one to
// the next. The picture tests build minimal file headers byte by byte, give them to the header
// reader directly, and then write one to disk to see what LoadPicture makes of it.
struct EvalCase {
  const char* expression;
  const char* text;  // ToString of the result, or "Null"
  // Compared separately from the text, so a String "5" cannot pass for a Long 5.
  VarType type;
};

// GoogleTest finds this overload through the type's namespace and shows the expression in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.expression; }

// Null is handled first because ToString throws for it. A String "Null" would look the same here,
// and the subtype check tells them apart.
std::string Shown(const Value& v) { return v.is_null() ? "Null" : ToString(v); }

class ScriptByteStrings : public ::testing::TestWithParam<EvalCase> {};

TEST_P(ScriptByteStrings, CountBytesOfTheUtf16Form) {
  const EvalCase& c = GetParam();
  Engine engine;
  const std::optional<Value> v = engine.Evaluate(c.expression);
  ASSERT_TRUE(v.has_value()) << engine.last_error().description;
  EXPECT_EQ(Shown(*v), std::string(c.text));
  EXPECT_EQ(v->type(), c.type);
}

using enum VarType;
// Positions and lengths count bytes from 1, two per character. MidB from byte 7 starts at the
// fourth character, and 12 bytes give the six of "Script". The first p is character 3, so byte 5;
// searching from byte 6 finds character 6 at byte 11. The euro sign is 0x20AC, low byte first:
// 172, then 32. LeftB of 3 bytes keeps "a" and half of "b", which becomes a full character again.
// ChrW(339) is the bytes 53 01 and "S" is 53 00, so sharing a low byte is no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptByteStrings,
    ::testing::Values(
        // The reference's own examples, in their byte form.
        EvalCase{"LenB(\"VBSCRIPT\")", "16", Long}, EvalCase{"MidB(\"VB Script is fun!\", 7, 12)", "Script", String},
        EvalCase{"LeftB(\"Hello World\", 10)", "Hello", String}, EvalCase{"RightB(\"Hello World\", 10)", "World", String},
        EvalCase{"InStrB(\"XXpXXpXXPXXP\", \"p\")", "5", Long},
        EvalCase{"InStrB(4, \"XXpXXpXXPXXP\", \"p\")", "5", Long},
        EvalCase{"InStrB(6, \"XXpXXpXXPXXP\", \"p\")", "11", Long},
        EvalCase{"InStrB(1, \"XXpXXpXXPXXP\", \"P\", 1)", "5", Long},
        EvalCase{"InStrB(1, \"XXpXXpXXPXXP\", \"P\", 0)", "17", Long},
        EvalCase{"InStrB(\"XXpXXpXXPXXP\", \"W\")", "0", Long},
        // Edges: empty texts, lengths 0 and past the end, starts past the end.
        EvalCase{"LenB(\"\")", "0", Long}, EvalCase{"LenB(123)", "6", Long}, EvalCase{"LeftB(\"abc\", 0)", "", String},
        EvalCase{"LeftB(\"abc\", 100)", "abc", String}, EvalCase{"RightB(\"abc\", 0)", "", String},
        EvalCase{"RightB(\"abc\", 100)", "abc", String}, EvalCase{"MidB(\"abc\", 3)", "bc", String},
        EvalCase{"MidB(\"abc\", 7)", "", String}, EvalCase{"MidB(\"abc\", 100, 2)", "", String},
        EvalCase{"MidB(\"abc\", 1, 0)", "", String}, EvalCase{"InStrB(\"abc\", \"\")", "1", Long},
        EvalCase{"InStrB(5, \"abc\", \"\")", "5", Long}, EvalCase{"InStrB(7, \"abc\", \"a\")", "0", Long},
        EvalCase{"InStrB(\"\", \"a\")", "0", Long},
        // Half a character: the lone byte becomes the character ChrB gives for it.
        EvalCase{"AscB(MidB(\"abc\", 2, 1))", "0", Integer}, EvalCase{"AscB(RightB(\"abc\", 1))", "0", Integer},
        EvalCase{"LeftB(\"abc\", 3)", "ab", String}, EvalCase{"AscB(MidB(ChrW(8364), 1, 1))", "172", Integer},
        EvalCase{"AscB(MidB(ChrW(8364), 2, 1))", "32", Integer},
        EvalCase{"AscW(MidB(\"x\" & ChrW(8364), 3, 2))", "8364", Integer},
        EvalCase{"InStrB(\"a\" & ChrW(8364), ChrW(8364))", "3", Long},
        // The text form folds ASCII letters only: the euro sign's low byte is no letter.
        EvalCase{"InStrB(1, \"a\" & ChrW(339), \"S\", 1)", "0", Long},
        // Null propagates as in the character forms.
        EvalCase{"LenB(Null)", "Null", Null}, EvalCase{"LeftB(Null, 1)", "Null", Null},
        EvalCase{"RightB(Null, 1)", "Null", Null}, EvalCase{"MidB(Null, 1)", "Null", Null},
        EvalCase{"InStrB(Null, \"a\")", "Null", Null}, EvalCase{"InStrB(1, \"a\", Null)", "Null", Null}));

struct ErrorCase {
  const char* expression;
  std::int32_t number;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.expression; }

class ScriptByteStringErrors : public ::testing::TestWithParam<ErrorCase> {};

// A failed evaluation gives no value and leaves the reason in last_error, so both are checked.
TEST_P(ScriptByteStringErrors, RaiseTheCharacterFormsErrors) {
  Engine engine;
  EXPECT_FALSE(engine.Evaluate(GetParam().expression).has_value());
  EXPECT_EQ(engine.last_error().number, GetParam().number);
}

// 5 is an invalid argument, 94 an invalid use of Null and 450 a wrong number of arguments. Null as
// a start or length is an error, whereas Null as the text gave Null in the table above. A length
// of 0 is valid; a start of 0 is not.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptByteStringErrors,
                         ::testing::Values(ErrorCase{"MidB(\"abc\", 0)", 5}, ErrorCase{"MidB(\"abc\", 1, -1)", 5},
                                           ErrorCase{"LeftB(\"abc\", -1)", 5}, ErrorCase{"RightB(\"abc\", -1)", 5},
                                           ErrorCase{"InStrB(0, \"abc\", \"a\")", 5},
                                           ErrorCase{"InStrB(Null, \"abc\", \"a\")", 94},
                                           ErrorCase{"LeftB(\"abc\", Null)", 94}, ErrorCase{"LenB()", 450}));

TEST(ScriptLibrary, SetLocaleKeepsEnUsAndGetObjectGivesNothing) {
  Engine engine;
  // 1031 is German, which would print 1.234,5. The request is accepted without an error, but
  // GetLocale still answers 1033 and the number keeps its English separators.
  ASSERT_TRUE(engine.Run("old = SetLocale(1031): cur = GetLocale(): back = SetLocale(old)\n"
                         "x = FormatNumber(1234.5, 1) & \" \" & CStr(1.5)\n"));
  EXPECT_EQ(ToLong(*engine.Global("old")), 1033);
  EXPECT_EQ(ToLong(*engine.Global("cur")), 1033);
  EXPECT_EQ(ToString(*engine.Global("x")), "1,234.5 1.5");
  struct Case {
    const char* call;
    std::int32_t number;
    const char* description;
  };
  // A missing path and a winmgmts moniker both count as objects that cannot be created, 429. A
  // path to a file that does not exist gives 432 instead. The description ends with the name of
  // the function called.
  for (const Case& c : {Case{"GetObject(, \"Excel.Application\")", 429, "ActiveX component can't create object: 'GetObject'"},
                        Case{"GetObject(\"winmgmts:\\\\.\\root\\cimv2\")", 429,
                             "ActiveX component can't create object: 'GetObject'"},
                        Case{"GetObject(\"C:\\no\\such\\file.xls\")", 432,
                             "File name or class name not found during Automation operation: 'GetObject'"}}) {
    EXPECT_FALSE(engine.Run(std::string("Set o = ") + c.call + "\n")) << c.call;
    EXPECT_EQ(engine.last_error().number, c.number) << c.call;
    EXPECT_EQ(engine.last_error().description, c.description) << c.call;
  }
}

// ---- LoadPicture ----

std::string Le16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// Low half first: 54 becomes 36 00 00 00. The big-endian pair below puts the high half first, so
// 640 becomes 00 00 02 80.
std::string Le32(unsigned v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }
std::string Be32(unsigned v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// Signature, then an IHDR chunk whose length 13 is two 4-byte sizes plus five more bytes. There is
// no checksum or pixel data, so the reader has to manage with these 29 bytes.
std::string Png(unsigned w, unsigned h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x02\0\0\0", 5);
}
std::string Gif(unsigned w, unsigned h) { return "GIF89a" + Le16(w) + Le16(h) + std::string("\0\0\0", 3); }
// 54 is the 14-byte file header plus the 40-byte info header. A negative height marks rows stored
// top-down; the cast keeps its two's complement bits, so -50 is written as CE FF FF FF.
std::string Bmp(unsigned w, int h) {
  return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(static_cast<unsigned>(h)) + Le16(1) + Le16(24);
}
// A JPEG whose frame header comes after an APP0 segment and a fill byte.
std::string Jpeg(unsigned w, unsigned h) {
  // A segment length includes its own two bytes: 16 covers the 14 bytes of JFIF data. In the frame
  // header the height comes before the width.
  return std::string("\xFF\xD8\xFF\xE0", 4) + Be16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
         std::string("\xFF\xFF\xC0", 3) + Be16(17) + "\x08" + Be16(h) + Be16(w) + std::string(12, '\0');
}
// Each size is a single byte, in which 0 stands for 256.
std::string Ico(unsigned char w, unsigned char h) {
  return Le16(0) + Le16(1) + Le16(1) + std::string{static_cast<char>(w), static_cast<char>(h)} + std::string(14, '\0');
}

struct HeaderCase {
  const char* name;
  // A std::string with its own length, because the headers contain NUL bytes.
  std::string bytes;
  std::uint32_t width, height;  // 0 x 0: not a picture
  PictureType type;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ScriptPictureHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ScriptPictureHeader, GivesTheSizeOrNothing) {
  const HeaderCase& c = GetParam();
  const std::optional<PictureHeader> h = ReadPictureHeader(c.bytes);
  // Width 0 marks input the reader must reject; height and type are not looked at then.
  if (c.width == 0) {
    EXPECT_FALSE(h.has_value());
    return;
  }
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->width, c.width);
  EXPECT_EQ(h->height, c.height);
  EXPECT_EQ(h->type, c.type);
}

// The cuts fall at chosen places. 20 bytes of PNG end after the width, before the height. 24 bytes
// of JPEG end inside the length field of the frame header. The bad length is 1, less than the two
// bytes the field itself takes.
INSTANTIATE_TEST_SUITE_P(
    Formats, ScriptPictureHeader,
    ::testing::Values(HeaderCase{"png", Png(640, 480), 640, 480, PictureType::Bitmap},
                      HeaderCase{"gif", Gif(320, 200), 320, 200, PictureType::Bitmap},
                      HeaderCase{"bmp", Bmp(100, 50), 100, 50, PictureType::Bitmap},
                      HeaderCase{"top-down bmp", Bmp(100, -50), 100, 50, PictureType::Bitmap},
                      HeaderCase{"jpeg", Jpeg(1024, 768), 1024, 768, PictureType::Bitmap},
                      HeaderCase{"ico", Ico(32, 0), 32, 256, PictureType::Icon},
                      HeaderCase{"png cut short", Png(640, 480).substr(0, 20), 0, 0, PictureType::None},
                      HeaderCase{"png of width 0", Png(0, 480), 0, 0, PictureType::None},
                      HeaderCase{"jpeg without a frame", Jpeg(1, 1).substr(0, 24), 0, 0, PictureType::None},
                      HeaderCase{"jpeg with a bad length", std::string("\xFF\xD8\xFF\xE0\0\x01", 6), 0, 0,
                                 PictureType::None},
                      HeaderCase{"text", "just some text, no picture", 0, 0, PictureType::None},
                      HeaderCase{"empty", "", 0, 0, PictureType::None}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "top-down bmp"
      // becomes top_down_bmp. The names must stay distinct after the replacement.
      std::string n = info.param.name;
      for (char& ch : n) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

TEST(ScriptLoadPicture, AnswersSizeInHimetricAndAHandle) {
  nivora::testing::TempDir dir;
  // Saved as Shot.PNG but loaded as shot.png below, so the lookup has to ignore case even on a
  // file system that does not.
  dir.Write("Shot.PNG", Png(96, 200));
  dir.Write("notes.txt", "not a picture");
  Engine engine;
  ASSERT_TRUE(engine.Run("Set p = LoadPicture(\"" + (dir / "shot.png").string() +
                         "\")\nw = p.Width: h = p.Height: t = p.Type: n = TypeName(p): hp = p.hPal\n"
                         "hd = p.Handle: deflt = (p = p.Handle)\n"
                         "Set e = LoadPicture(\"\"): eh = e.Handle: ew = e.Width: et = e.Type\n"
                         "Set e2 = LoadPicture(): e2h = e2.Handle\n"))
      << engine.last_error().description;
  // Himetric units are 2540 to the inch, and at 96 pixels to the inch a width of 96 gives exactly
  // 2540.
  EXPECT_EQ(ToLong(*engine.Global("w")), 2540);
  EXPECT_EQ(ToLong(*engine.Global("h")), 5292);  // 200 * 2540 / 96 = 5291.67
  EXPECT_EQ(ToLong(*engine.Global("t")), 1);
  EXPECT_EQ(ToString(*engine.Global("n")), "Picture");
  EXPECT_EQ(ToLong(*engine.Global("hp")), 0);
  EXPECT_NE(ToLong(*engine.Global("hd")), 0);
  // The script compared p itself with p.Handle, so the picture used as a plain value stands for
  // its handle.
  EXPECT_TRUE(ToBoolean(*engine.Global("deflt")));
  // An empty name and no argument at all both give an empty picture with handle 0 instead of an
  // error.
  EXPECT_EQ(ToLong(*engine.Global("eh")), 0);
  EXPECT_EQ(ToLong(*engine.Global("ew")), 0);
  EXPECT_EQ(ToLong(*engine.Global("et")), 0);
  EXPECT_EQ(ToLong(*engine.Global("e2h")), 0);

  struct Failing {
    std::string path;
    std::int32_t number;
    const char* description;
  };
  // A missing file and a file that is no picture must stay distinguishable: 53 for the first, 481
  // for the second.
  for (const Failing& f : {Failing{(dir / "missing.png").string(), 53, "File not found"},
                           Failing{(dir / "notes.txt").string(), 481, "Invalid picture"}}) {
    EXPECT_FALSE(engine.Run("Set p = LoadPicture(\"" + f.path + "\")\n")) << f.path;
    EXPECT_EQ(engine.last_error().number, f.number) << f.path;
    EXPECT_EQ(engine.last_error().description, f.description) << f.path;
  }
}

}  // namespace
}  // namespace nivora::script
