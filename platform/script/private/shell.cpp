// WScript.Shell: Run through the host's process launcher (never a shell), environment strings,
// the current folder, Popup through the host's message box, and the registry as a fresh machine
// without the keys a script asks for.
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/script/private/filesystem.h"
#include "platform/script/private/interpreter.h"
#include "platform/script/private/native_object.h"
#include "platform/script/private/objects.h"

extern char** environ;

namespace nivora::script {
namespace {

// The environment variable NAME, matched as Windows does: the exact name first, then without regard
// to ASCII case.
std::optional<std::string> FindVariable(std::string_view name) {
  if (name.empty() || name.find('=') != std::string_view::npos) return std::nullopt;
  if (const char* v = std::getenv(std::string(name).c_str())) return std::string(v);
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::size_t eq = entry.find('=');
    if (eq != std::string_view::npos && EqualsNoCase(entry.substr(0, eq), name)) {
      return std::string(entry.substr(eq + 1));
    }
  }
  return std::nullopt;
}

// The name the variable NAME has in the environment (its own spelling when it is not there).
std::string SpelledName(std::string_view name) {
  if (std::getenv(std::string(name).c_str())) return std::string(name);
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::size_t eq = entry.find('=');
    if (eq != std::string_view::npos && EqualsNoCase(entry.substr(0, eq), name)) return std::string(entry.substr(0, eq));
  }
  return std::string(name);
}

// Environment([type]): the process's environment whatever the type, as this process and the
// programs it starts see it. Item(name) answers "" for a missing variable; assigning
// env("NAME") = value sets it; For Each gives "NAME=value" texts.
class Environment final : public NativeObject<Environment> {
 public:
  std::string_view TypeName() const override { return "IWshEnvironment"; }
  bool Enumerate(std::vector<Value>& out) override {
    for (char** e = environ; e && *e; ++e) out.push_back(Value::String(*e));
    return true;
  }
  static constexpr MemberId kDefaultMember = 1;
  static std::span<const Member> Members() {
    static const std::array<Member, 4> kMembers{{
        {"Item", &Environment::Item},
        {"Count", &Environment::Count},
        {"length", &Environment::Count},
        {"Remove", &Environment::Remove},
    }};
    return kMembers;
  }

 private:
  static Value Item(Environment&, CallKind kind, Args args, const Value* v) {
    NeedArgs(args, 1, 1);
    const std::string name = ToString(args[0]);
    if (!Assigning(kind)) return Value::String(FindVariable(name).value_or(""));
    if (name.empty() || name.find('=') != std::string::npos) Raise(err::kInvalidCall);
    if (::setenv(SpelledName(name).c_str(), ToString(Scalar(*v)).c_str(), 1) != 0) Raise(err::kInvalidCall);
    return Value();
  }
  static Value Count(Environment&, CallKind kind, Args args, const Value*) {
    ReadOnly(kind, args);
    std::int32_t n = 0;
    for (char** e = environ; e && *e; ++e) ++n;
    return Value::Long(n);
  }
  static Value Remove(Environment&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string name = ToString(args[0]);
    if (name.empty() || name.find('=') != std::string::npos) Raise(err::kInvalidCall);
    ::unsetenv(SpelledName(name).c_str());
    return Value();
  }
};

class Shell final : public NativeObject<Shell> {
 public:
  explicit Shell(Interpreter& interp) : interp_(interp) {}
  std::string_view TypeName() const override { return "IWshShell3"; }
  // Popup and Run call back into the host, which may run script code.
  bool MayRunScript() const override { return true; }
  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 7> kMembers{{
        {"Run", &Shell::Run},
        {"ExpandEnvironmentStrings", &Shell::Expand},
        {"Popup", &Shell::Popup},
        {"Environment", &Shell::EnvironmentOf},
        {"CurrentDirectory", &Shell::CurrentDirectory},
        {"RegRead", &Shell::RegRead},
        {"SpecialFolders", &Shell::SpecialFolders},
    }};
    return kMembers;
  }

 private:
  static Value Run(Shell& s, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 3);
    const std::string command = ToString(args[0]);
    const int style = HasArg(args, 1) ? ToLong(args[1]) : 1;
    const bool wait = HasArg(args, 2) && ToBoolean(args[2]);
    if (!s.interp_.launcher) Raise(err::kFileNotFound);
    const std::optional<int> rc = s.interp_.launcher->Run(command, style, wait);
    if (!rc) Raise(err::kFileNotFound);
    return Value::Long(wait ? *rc : 0);
  }
  static Value Expand(Shell&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    const std::string in = ToString(args[0]);
    std::string out;
    std::size_t i = 0;
    while (i < in.size()) {
      if (in[i] == '%') {
        const std::size_t end = in.find('%', i + 1);
        if (end != std::string::npos && end > i + 1) {
          if (const std::optional<std::string> v = FindVariable(std::string_view(in).substr(i + 1, end - i - 1))) {
            out += *v;
            i = end + 1;
            continue;
          }
        }
      }
      out += in[i++];
    }
    return Value::String(std::move(out));
  }
  static Value Popup(Shell& s, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 4);
    const std::string text = ToString(args[0]);
    const std::string title = HasArg(args, 2) ? ToString(args[2]) : "";
    const int buttons = HasArg(args, 3) ? ToLong(args[3]) : 0;
    if (!s.interp_.message_box) return Value::Long(1);
    return Value::Long(s.interp_.message_box(text, buttons, title));
  }
  // Environment(["System" | "User" | "Process" | "Volatile"]): every type is the process's own.
  static Value EnvironmentOf(Shell&, CallKind kind, Args args, const Value*) {
    if (Assigning(kind)) Raise(err::kNoMember);
    NeedArgs(args, 0, 1);
    if (HasArg(args, 0)) {
      const std::string type = ToString(args[0]);
      bool known = false;
      for (const std::string_view t : {"system", "user", "process", "volatile"}) known = known || EqualsNoCase(type, t);
      if (!known) Raise(err::kInvalidCall);
    }
    return Value::Object(std::make_shared<Environment>());
  }
  // The current folder in Windows form where a drive's folder holds it; assigning changes it
  // (76 when there is no such folder).
  static Value CurrentDirectory(Shell&, CallKind kind, Args args, const Value* v) {
    NeedArgs(args, 0, 0);
    if (Assigning(kind)) {
      const std::optional<std::filesystem::path> folder = files::Resolve(ToString(Scalar(*v)), files::EntryKind::Folder);
      if (!folder) Raise(err::kPathNotFound);
      if (::chdir(folder->c_str()) != 0) Raise(err::kPermissionDenied);
      return Value();
    }
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) Raise(err::kPathNotFound);
    return Value::String(fso::WindowsFormOf(cwd));
  }
  // There is no registry: every key is missing, and reading one fails as it does on a machine
  // without it.
  static Value RegRead(Shell&, CallKind, Args args, const Value*) {
    NeedArgs(args, 1, 1);
    ScriptError e;
    e.number = static_cast<std::int32_t>(0x80070002u);
    e.description = "Unable to open registry key \"" + ToString(args[0]) + "\" for reading.";
    e.source = "WshShell.RegRead";
    throw ScriptException(std::move(e));
  }
  // SpecialFolders(name): the home folder for "Desktop" and "MyDocuments", "" for the others.
  static Value SpecialFolders(Shell&, CallKind kind, Args args, const Value*) {
    if (Assigning(kind)) Raise(err::kNoMember);
    NeedArgs(args, 1, 1);
    const std::string name = ToString(args[0]);
    if (!EqualsNoCase(name, "Desktop") && !EqualsNoCase(name, "MyDocuments")) return Value::String("");
    const char* home = std::getenv("HOME");
    if (!home || !*home) return Value::String("");
    return Value::String(fso::WindowsFormOf(std::filesystem::path(home)));
  }

  Interpreter& interp_;
};

}  // namespace

std::shared_ptr<Object> MakeShell(Interpreter& interp) { return std::make_shared<Shell>(interp); }

}  // namespace nivora::script
