// platform/script: a VBScript engine, one script context per Engine.
//
// Stands in for the Windows script engine with the VBScript language. A host creates one Engine per
// context, adds its named items, then runs texts; every text is parsed, compiled (the compiled form
// is kept, keyed by the text, so an event text handed over again is not parsed again) and its global
// code run at once. Globals (variables, procedures, classes) live as long as the Engine. Engines share
// nothing: many may live at once. Run may be re-entered from a host member the script called.
// Every syntax and run-time error is reported with number, description, line, column and line text.
// Texts are Windows-1252 bytes; numbers, dates and currency print as the en-US locale prints them.
// Runaway scripts cannot take the process down: deep recursion raises error 28, oversized strings
// and arrays error 7, and an optional step limit stops endless loops (see EngineOptions).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/error.h"
#include "platform/script/object.h"
#include "platform/script/value.h"

namespace nivora::script {

class Interpreter;

// Starts programs for WScript.Shell's Run. The host provides one (no shell is ever involved).
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts COMMAND (a Windows-style command line). WINDOW_STYLE is Run's second argument.
  // With WAIT, returns the program's exit code once it ended; else 0 when it started.
  // Returns nullopt when it could not be started.
  virtual std::optional<int> Run(std::string_view command, int window_style, bool wait) = 0;
};

// MsgBox(prompt, buttons, title): the answer code (vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7...).
using MessageBoxHandler = std::function<int(std::string_view prompt, int buttons, std::string_view title)>;

struct EngineOptions {
  // Nested procedure calls (and Execute/Eval levels) before error 28 "Out of stack space".
  int max_call_depth = 2000;
  // Native stack the engine may use below its outermost entry before error 28.
  std::size_t max_stack_bytes = 3u << 20;
  // Statements and loop turns a Run may take before it stops with err::kStepLimit; 0 = no limit.
  std::uint64_t step_limit = 0;
  // Longest string a script may build (bytes) before error 7 "Out of memory".
  std::size_t max_string_bytes = std::size_t{1} << 27;
  // Most elements one array may hold before error 7.
  std::size_t max_array_items = std::size_t{1} << 24;
  // Whether CreateObject gives Scripting.FileSystemObject and WScript.Shell, and New/CreateObject
  // give RegExp (a fuzzing host turns them off: they reach the disk or may backtrack for long).
  bool file_system = true;
  bool shell = true;
  bool regular_expressions = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Makes ITEM visible to scripts as NAME. With GLOBAL_MEMBERS its members are also reachable by
  // their bare names ("ShowMessage x" as well as "ScriptObject.ShowMessage x").
  void AddNamedItem(std::string_view name, std::shared_ptr<Object> item, bool global_members);
  void SetMessageBoxHandler(MessageBoxHandler handler);
  void SetProcessLauncher(std::shared_ptr<ProcessLauncher> launcher);
  void SetStepLimit(std::uint64_t steps);

  // Parses TEXT (or takes its cached compiled form) and runs its global code. True on success;
  // false after a syntax or run-time error, described by last_error().
  bool Run(std::string_view text);
  // Parses TEXT without running it; false with last_error() on a syntax error.
  bool Check(std::string_view text);
  // Evaluates one expression in the global scope.
  std::optional<Value> Evaluate(std::string_view expression);
  // Calls the global Sub or Function NAME (any case) with ARGS (passed by value).
  std::optional<Value> Call(std::string_view name, std::vector<Value> args);
  // A global variable or constant's current value; nullopt when NAME is not one.
  std::optional<Value> Global(std::string_view name) const;

  const ScriptError& last_error() const;
  // How many compiled texts the cache holds.
  std::size_t cached_texts() const;

 private:
  std::unique_ptr<Interpreter> impl_;
};

}  // namespace nivora::script
