// Conversions and number printing: the tables VBScript's behaviour is pinned to.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/script/convert.h"
#include "platform/script/error.h"

namespace nivora::script {
namespace {

// Checks the conversions between script values, numbers, dates and text by calling the functions
// directly, without an engine. Tables drive number printing, number parsing and date parsing;
// single tests cover rounding, range checks, error texts and the copying of arrays. Parsers answer
// with an optional, while the To functions throw ScriptException for values they cannot convert.
struct PrintCase {
  double value;
  const char* text;
};

class FormatDoubleTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(FormatDoubleTest, PrintsFifteenSignificantDigits) {
  EXPECT_EQ(FormatDouble(GetParam().value), GetParam().text);
}

// 123456789012345 has 15 digits and prints in full; 1e15 needs 16 and switches to an exponent.
// Small numbers switch between 0.0001 and 1E-05, and the exponent has at least two digits.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDoubleTest,
                         ::testing::Values(PrintCase{0, "0"}, PrintCase{-0.0, "0"}, PrintCase{1.5, "1.5"},
                                           PrintCase{-2.25, "-2.25"}, PrintCase{1e15, "1E+15"},
                                           PrintCase{123456789012345, "123456789012345"},
                                           PrintCase{1e-5, "1E-05"}, PrintCase{0.0001, "0.0001"},
                                           PrintCase{1.0 / 3, "0.333333333333333"},
                                           PrintCase{2.5e-300, "2.5E-300"}, PrintCase{1e100, "1E+100"}));

struct ParseCase {
  const char* text;
  bool numeric;
  // Ignored when numeric is false.
  double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsNumbersAsScriptsWriteThem) {
  const ParseCase& c = GetParam();
  const auto n = ParseNumber(c.text);
  ASSERT_EQ(n.has_value(), c.numeric) << c.text;
  if (c.numeric) {
    EXPECT_DOUBLE_EQ(*n, c.value) << c.text;
  }
}

// &HFFFF is -1 because four hex digits are read as a signed 16-bit number. Spaces around a number
// are allowed, but any other leftover rejects the whole text, as in 12abc or 1e. A comma may group
// digits but not come first.
INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTest,
                         ::testing::Values(ParseCase{"12", true, 12}, ParseCase{" 12 ", true, 12},
                                           ParseCase{"-1.5", true, -1.5}, ParseCase{"+3", true, 3},
                                           ParseCase{".5", true, 0.5}, ParseCase{"1e3", true, 1000},
                                           ParseCase{"1E-2", true, 0.01}, ParseCase{"&H10", true, 16},
                                           ParseCase{"&HFFFF", true, -1}, ParseCase{"&O17", true, 15},
                                           ParseCase{"1,000", true, 1000}, ParseCase{"", false, 0},
                                           ParseCase{" ", false, 0}, ParseCase{"abc", false, 0},
                                           ParseCase{"1e", false, 0}, ParseCase{"12abc", false, 0},
                                           ParseCase{"-", false, 0}, ParseCase{"&H", false, 0},
                                           ParseCase{"&HZZ", false, 0}, ParseCase{",5", false, 0}));

struct DateCase {
  const char* text;
  bool valid;
  const char* printed;
};

class ParseDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTest, ReadsUsDatesAndTimes) {
  const DateCase& c = GetParam();
  const auto d = ParseDate(c.text);
  ASSERT_EQ(d.has_value(), c.valid) << c.text;
  if (c.valid) {
    // The parsed date is compared in its printed form, so a wrong FormatDate fails here as well.
    EXPECT_EQ(FormatDate(*d), c.printed) << c.text;
  }
}

// Two-digit years split: 99 is 1999 and 29 is 2029. 25/12/2020 is taken day first because 25
// cannot be a month, while 2/30/2020 fits neither order. 12:00 AM is the value 0, midnight of the
// base day, and prints as 12/30/1899; other times without a date print alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateTest,
    ::testing::Values(DateCase{"1/2/2020", true, "1/2/2020"}, DateCase{"2020-01-02", true, "1/2/2020"},
                      DateCase{"12/31/99", true, "12/31/1999"}, DateCase{"1/1/29", true, "1/1/2029"},
                      DateCase{"March 4, 2021", true, "3/4/2021"}, DateCase{"4 Mar 2021", true, "3/4/2021"},
                      DateCase{"13:05", true, "1:05:00 PM"}, DateCase{"1:05:09 am", true, "1:05:09 AM"},
                      DateCase{"12:00 AM", true, "12/30/1899"}, DateCase{"2/29/2020 6:30 PM", true, "2/29/2020 6:30:00 PM"},
                      DateCase{"25/12/2020", true, "12/25/2020"}, DateCase{"2/30/2020", false, ""},
                      DateCase{"hello", false, ""}, DateCase{"", false, ""}, DateCase{"25:00", false, ""},
                      DateCase{"13 PM", false, ""}));

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  const struct {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}};
  // Negative zero equals 0 in this comparison, so -0.5 may round to either.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(ToLong, RoundsAndChecksTheRange) {
  EXPECT_EQ(ToLong(Value::Double(2.5)), 2);
  EXPECT_EQ(ToLong(Value::Double(-3.5)), -4);
  EXPECT_EQ(ToLong(Value::String("  42 ")), 42);
  EXPECT_EQ(ToLong(Value::Boolean(true)), -1);
  EXPECT_EQ(ToLong(Value()), 0);
  // 2147483648 is 2^31, one more than a Long can hold.
  EXPECT_THROW(ToLong(Value::Double(2147483648.0)), ScriptException);
  EXPECT_THROW(ToLong(Value::String("x")), ScriptException);
  EXPECT_THROW(ToLong(Value::Null()), ScriptException);
}

TEST(ToString, PrintsEachSubtype) {
  EXPECT_EQ(ToString(Value()), "");
  EXPECT_EQ(ToString(Value::Boolean(false)), "False");
  EXPECT_EQ(ToString(Value::Integer(-7)), "-7");
  // Widened to double and printed with 15 digits this would be 0.100000001490116, so a Single
  // needs its own shorter precision.
  EXPECT_EQ(ToString(Value::Single(0.1f)), "0.1");
  // Currency takes its raw count of ten-thousandths: 12345 is 1.2345.
  EXPECT_EQ(ToString(Value::Currency(12345)), "1.2345");
  EXPECT_EQ(ToString(Value::Currency(-15000)), "-1.5");
  // Dates count days from 12/30/1899: 43831 is 1/1/2020 and the half is noon. With 0 whole days,
  // as in the next case, only the time prints.
  EXPECT_EQ(ToString(Value::Date(43831.5)), "1/1/2020 12:00:00 PM");
  EXPECT_EQ(ToString(Value::Date(0.25)), "6:00:00 AM");
  EXPECT_EQ(ToStringLoose(Value::Null()), "");
  EXPECT_THROW(ToString(Value::Null()), ScriptException);
}

TEST(ErrorDescription, KnowsTheEngineNumbers) {
  EXPECT_EQ(ErrorDescription(13), "Type mismatch");
  EXPECT_EQ(ErrorDescription(1002), "Syntax error");
  EXPECT_EQ(ErrorDescription(1041), "Name redefined");
  EXPECT_EQ(ErrorDescription(424), "Object required");
  // Numbers not in the table get a general text instead of failing.
  EXPECT_EQ(ErrorDescription(99999), "Unknown runtime error");
}

TEST(ValueStorage, AssignmentCopiesSharedArraysOnly) {
  auto data = std::make_shared<ArrayData>();
  // One dimension with upper bound 0 holds one element, so items must have size 1 to agree with
  // it.
  data->upper = {0};
  data->items.resize(1);
  Value a = Value::Array(data);
  Value copy = a.Stored();
  copy.array()->items[0] = Value::Integer(1);
  EXPECT_TRUE(a.array()->items[0].is_empty());
  Value temp = Value::Array(std::make_shared<ArrayData>());
  // Taken before the move, since temp gives up its array there.
  const ArrayData* before = temp.array();
  Value moved = std::move(temp).Stored();
  EXPECT_EQ(moved.array(), before);  // a temporary's array is taken over, not copied
}

}  // namespace
}  // namespace nivora::script
