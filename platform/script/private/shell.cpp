// WScript.Shell: Run through the host's process launcher (never a shell), environment strings and
// Popup through the host's message box.
#include <array>
#include <cstdlib>

#include "platform/script/private/interpreter.h"
#include "platform/script/private/native_object.h"
#include "platform/script/private/objects.h"

namespace nivora::script {
namespace {

class Shell final : public NativeObject<Shell> {
 public:
  explicit Shell(Interpreter& interp) : interp_(interp) {}
  std::string_view TypeName() const override { return "IWshShell3"; }
  // Popup and Run call back into the host, which may run script code.
  bool MayRunScript() const override { return true; }
  static constexpr MemberId kDefaultMember = 0;
  static std::span<const Member> Members() {
    static const std::array<Member, 3> kMembers{{
        {"Run", &Shell::Run},
        {"ExpandEnvironmentStrings", &Shell::Expand},
        {"Popup", &Shell::Popup},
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
          const std::string name = in.substr(i + 1, end - i - 1);
          if (const char* v = std::getenv(name.c_str())) {
            out += v;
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

  Interpreter& interp_;
};

}  // namespace

std::shared_ptr<Object> MakeShell(Interpreter& interp) { return std::make_shared<Shell>(interp); }

}  // namespace nivora::script
