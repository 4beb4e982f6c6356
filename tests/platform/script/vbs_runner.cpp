// Runs .vbs files through the engine with a test host object:
//   ok condition, message       counts a failure when condition is false
//   check actual, expected, msg counts a failure unless both have the same subtype and text
//   trace text                  prints text
// Exits with 1 when any check failed or any file ended with a script error.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/script/convert.h"
#include "platform/script/engine.h"

namespace {

using namespace nivora::script;

// Runs each file named on the command line in its own engine and adds up what the checks report.
// Scripts reach the host through FindMember, which turns a name into an id, and Invoke, which acts
// on that id. A failed check is only counted and printed, so the script runs on; main reads the
// counters after the run and turns them into the exit code.
class TestHost final : public Object {
 public:
  std::string_view TypeName() const override { return "TestHost"; }
  // The ids returned here are the case labels in Invoke, so both must change together.
  MemberId FindMember(std::string_view name) const override {
    if (EqualsNoCase(name, "ok")) return 1;
    if (EqualsNoCase(name, "check")) return 2;
    if (EqualsNoCase(name, "trace")) return 3;
    if (EqualsNoCase(name, "failures")) return 4;
    return kNoMember;
  }
  Value Invoke(MemberId id, CallKind kind, Args args, const Value*) override {
    // No member can be assigned to: 438 is raised before the id is even looked at.
    if (kind == CallKind::Let || kind == CallKind::Set) Raise(438);
    switch (id) {
      case 1: {
        if (args.size() < 1 || args.size() > 2) Raise(450);
        // Counted only after the argument check, so a malformed call is an error and not a check.
        ++checks;
        if (!ToBoolean(Scalar(args[0]))) Fail(args.size() > 1 ? ToStringLoose(args[1]) : "", "");
        return Value();
      }
      case 2: {
        if (args.size() < 2 || args.size() > 3) Raise(450);
        ++checks;
        const Value a = args[0], e = args[1];
        // Numbers compare by value whatever their subtype (TypeName checks the subtype); anything
        // else must have the same subtype and the same text.
        auto number = [](const Value& v) {
          // Boolean and Date are left out, so True does not pass for -1, while Integer 2 and
          // Double 2 are equal.
          return v.is_numeric() && v.type() != VarType::Boolean && v.type() != VarType::Date;
        };
        bool same = a.type() == e.type() || (number(a) && number(e));
        std::string at, et;
        if (!a.is_array() && !a.is_object() && !e.is_array() && !e.is_object()) {
          at = a.is_null() ? "Null" : ToString(a);
          et = e.is_null() ? "Null" : ToString(e);
          same = same && (number(a) && number(e) ? ToDouble(a) == ToDouble(e) : at == et);
        } else {
          // Arrays and objects fail even when compared with themselves; scripts have to check
          // their elements or members instead.
          same = false;
        }
        if (!same) {
          Fail(args.size() > 2 ? ToStringLoose(args[2]) : "",
               "got " + at + " (vartype " + std::to_string(static_cast<int>(a.type())) + "), expected " + et +
                   " (vartype " + std::to_string(static_cast<int>(e.type())) + ")");
        }
        return Value();
      }
      case 3:
        for (std::size_t i = 0; i < args.size(); ++i) std::cout << ToStringLoose(Scalar(args[i]));
        std::cout << "\n";
        return Value();
      // Lets a script read its own failure count so far.
      case 4: return Value::Long(failures);
      default: Raise(438);
    }
  }

  void Fail(const std::string& message, const std::string& detail) {
    ++failures;
    std::cerr << file << ": FAILED: " << message;
    if (!detail.empty()) std::cerr << " (" << detail << ")";
    std::cerr << "\n";
  }

  std::string file;
  int checks = 0;
  int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t step_limit = 0;
  int failed_files = 0;
  int total_failures = 0, total_checks = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The limit applies to the files after it, so it can change between files. As the last
    // argument, with no number following, it is taken as a file name.
    if (arg == "--step-limit" && i + 1 < argc) {
      step_limit = std::strtoull(argv[++i], nullptr, 10);
      continue;
    }
    // Binary mode hands the engine the line ends just as they are in the file.
    std::ifstream in(arg, std::ios::binary);
    if (!in) {
      std::cerr << arg << ": cannot read\n";
      ++failed_files;
      continue;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    EngineOptions options;
    options.step_limit = step_limit;
    // A new engine for each file, so no globals carry over.
    Engine engine(options);
    auto host = std::make_shared<TestHost>();
    host->file = arg;
    engine.AddNamedItem("ScriptObject", host, true);
    // Answers 1, the OK button, at once, so a message box cannot stall the run.
    engine.SetMessageBoxHandler([](std::string_view prompt, int, std::string_view) {
      std::cout << "MsgBox: " << prompt << "\n";
      return 1;
    });
    if (!engine.Run(buf.str())) {
      const ScriptError& e = engine.last_error();
      // The engine counts lines and columns from 0; the message counts from 1.
      std::cerr << arg << ":" << e.line + 1 << ":" << e.column + 1 << ": " << e.source << " " << e.number << ": "
                << e.description << "\n    " << e.line_text << "\n";
      ++failed_files;
    }
    // Added even when the script ended with an error, so checks made before it still count.
    total_failures += host->failures;
    total_checks += host->checks;
  }
  std::cout << total_checks << " checks, " << total_failures << " failed";
  if (failed_files) std::cout << ", " << failed_files << " file(s) ended with an error";
  std::cout << "\n";
  return (total_failures || failed_files) ? 1 : 0;
}
