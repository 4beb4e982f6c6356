// platform/script: script errors as the engine reports them and as members raise them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace nivora::script {

// One syntax or run-time error. Lines and columns count from 0, as the host's error dialog expects:
// line 0 is the first line of the text that was run (or of the text that defined the failing
// procedure), column 0 its first character.
struct ScriptError {
  std::int32_t number = 0;  // VBScript's error number (13, 1002...); 0 means no error
  std::string description;
  std::string source;      // "VBScript runtime error", "VBScript compilation error", or Err.Raise's source
  int line = 0;
  int column = 0;
  std::string line_text;   // the text of that line, without its line end
  bool compile = false;    // found while parsing: nothing of the text ran
  bool has_position = false;
};

// Thrown by the engine and by object members to raise a run-time error.
class ScriptException : public std::exception {
 public:
  explicit ScriptException(ScriptError error) : error_(std::move(error)) {}
  const char* what() const noexcept override { return error_.description.c_str(); }
  ScriptError& error() { return error_; }
  const ScriptError& error() const { return error_; }

 private:
  ScriptError error_;
};

// VBScript's description of error NUMBER ("Type mismatch" for 13); "Unknown runtime error" otherwise.
std::string_view ErrorDescription(std::int32_t number);

// Raises run-time error NUMBER; an empty DESCRIPTION takes ErrorDescription(NUMBER).
[[noreturn]] void Raise(std::int32_t number, std::string_view description = {});

// Error numbers the engine itself raises.
namespace err {
inline constexpr std::int32_t kInvalidCall = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kSubscript = 9;
inline constexpr std::int32_t kArrayLocked = 10;
inline constexpr std::int32_t kDivisionByZero = 11;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kOutOfStack = 28;
inline constexpr std::int32_t kSubNotDefined = 35;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kBadFileMode = 54;
inline constexpr std::int32_t kFileExists = 58;
inline constexpr std::int32_t kPastEnd = 62;
inline constexpr std::int32_t kPermissionDenied = 70;
inline constexpr std::int32_t kPathNotFound = 76;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kInvalidNull = 94;
inline constexpr std::int32_t kObjectRequired = 424;
inline constexpr std::int32_t kCantCreate = 429;
inline constexpr std::int32_t kNoMember = 438;
inline constexpr std::int32_t kArgNotOptional = 449;
inline constexpr std::int32_t kWrongArgs = 450;
inline constexpr std::int32_t kNotCollection = 451;
inline constexpr std::int32_t kKeyExists = 457;
inline constexpr std::int32_t kInvalidPicture = 481;
inline constexpr std::int32_t kUndefined = 500;
inline constexpr std::int32_t kIllegalAssignment = 501;
inline constexpr std::int32_t kClassNotDefined = 506;
inline constexpr std::int32_t kRegexSyntax = 5017;
inline constexpr std::int32_t kElementNotFound = 32811;
// Not a VBScript number: the step limit stopped the script. On Error cannot catch it.
inline constexpr std::int32_t kStepLimit = 0x7FFF0001;
}  // namespace err

}  // namespace nivora::script
