// platform/script: VBScript's conversions between variant subtypes, for the engine and for host
// objects that take their arguments as variants. Each throws ScriptException with VBScript's number
// (13 Type mismatch, 6 Overflow, 94 Invalid use of Null) where VBScript raises it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/value.h"

namespace nivora::script {

// An object's default property (error 438 when it has none); any other value as it is.
Value Scalar(const Value& v);

// CStr: numbers as VBScript prints them ("1.5", "1E+20", "True"), dates as M/D/YYYY h:mm:ss AM/PM.
// Null raises 94; Empty gives "".
std::string ToString(const Value& v);
// Like ToString, but Null gives "" (for "&" and host text arguments).
std::string ToStringLoose(const Value& v);
// CDbl; strings must be numeric ("1.5", " &H10 ", "1e3"), Empty is 0.
double ToDouble(const Value& v);
// CLng: banker's rounding, range checked (6).
std::int32_t ToLong(const Value& v);
// CInt.
std::int16_t ToInteger(const Value& v);
// CBool: numbers are true when not 0, strings "True"/"False" or numeric.
bool ToBoolean(const Value& v);
// CDate.
double ToDate(const Value& v);
// CCur, as the value times 10,000.
std::int64_t ToCurrency(const Value& v);

// A string's number as VBScript reads it (leading and trailing blanks allowed, &H and &O forms);
// nullopt when it is not numeric.
std::optional<double> ParseNumber(std::string_view text);
// A string's Boolean as CBool reads it: "True", "False", "#TRUE#" or "#FALSE#" in any case, with
// blanks around; nullopt for anything else (numbers included).
std::optional<bool> ParseBoolean(std::string_view text);
// A string's date and time as CDate reads it (M/D/Y, Y-M-D, month names, h:mm[:ss] [AM|PM]).
std::optional<double> ParseDate(std::string_view text);

// Banker's rounding to an integer (half to even).
double RoundHalfEven(double x);

// VBScript's number printing of a Double (15 significant digits) and a Single (7).
std::string FormatDouble(double x);
std::string FormatSingle(float x);
std::string FormatCurrencyValue(std::int64_t scaled);
std::string FormatDate(double ole_date);

// ASCII case folding (bytes above 0x7F kept), as name lookup and text compare use it.
std::string LowerAscii(std::string_view s);
std::string UpperAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace nivora::script
