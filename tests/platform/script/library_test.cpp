// The built-in library as scripts reach it: byte-string functions, LoadPicture, the locale and
// GetObject stubs. Cases a conformance script cannot check by itself live here (exact bytes, error
// descriptions, files set up from C++).
#include <gtest/gtest.h>

#include <string>

#include "platform/script/convert.h"
#include "platform/script/engine.h"

namespace nivora::script {
namespace {

struct EvalCase {
  const char* expression;
  const char* text;  // ToString of the result, or "Null"
  VarType type;
};

void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.expression; }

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

TEST_P(ScriptByteStringErrors, RaiseTheCharacterFormsErrors) {
  Engine engine;
  EXPECT_FALSE(engine.Evaluate(GetParam().expression).has_value());
  EXPECT_EQ(engine.last_error().number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptByteStringErrors,
                         ::testing::Values(ErrorCase{"MidB(\"abc\", 0)", 5}, ErrorCase{"MidB(\"abc\", 1, -1)", 5},
                                           ErrorCase{"LeftB(\"abc\", -1)", 5}, ErrorCase{"RightB(\"abc\", -1)", 5},
                                           ErrorCase{"InStrB(0, \"abc\", \"a\")", 5},
                                           ErrorCase{"InStrB(Null, \"abc\", \"a\")", 94},
                                           ErrorCase{"LeftB(\"abc\", Null)", 94}, ErrorCase{"LenB()", 450}));

}  // namespace
}  // namespace nivora::script
