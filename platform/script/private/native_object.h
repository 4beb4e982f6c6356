// A base for objects implemented in C++: a static table of members, matched without regard to case.
#pragma once

#include <span>
#include <string_view>

#include "platform/script/convert.h"
#include "platform/script/error.h"
#include "platform/script/object.h"

namespace nivora::script {

template <class T>
class NativeObject : public Object {
 public:
  using Handler = Value (*)(T& self, CallKind kind, Args args, const Value* assigned);
  struct Member {
    std::string_view name;
    Handler fn;
  };

  MemberId FindMember(std::string_view name) const override {
    const std::span<const Member> members = T::Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (EqualsNoCase(members[i].name, name)) return static_cast<MemberId>(i + 1);
    }
    return kNoMember;
  }

  Value Invoke(MemberId id, CallKind kind, Args args, const Value* assigned) override {
    const std::span<const Member> members = T::Members();
    if (id == kDefaultMember) id = T::kDefaultMember;
    if (id <= 0 || static_cast<std::size_t>(id) > members.size()) Raise(err::kNoMember);
    return members[static_cast<std::size_t>(id - 1)].fn(static_cast<T&>(*this), kind, args, assigned);
  }

  const void* MemberTableKey() const override { return T::Members().data(); }
  bool MayRunScript() const override { return false; }
};

// Argument checks shared by the native members.
inline void NeedArgs(Args args, std::size_t min, std::size_t max) {
  if (args.size() < min || args.size() > max) Raise(err::kWrongArgs);
}
inline bool Assigning(CallKind kind) { return kind == CallKind::Let || kind == CallKind::Set; }
// A read-only property: refuses assignment and arguments.
inline void ReadOnly(CallKind kind, Args args) {
  if (Assigning(kind)) Raise(err::kNoMember);
  if (!args.empty()) Raise(err::kWrongArgs);
}
inline bool HasArg(Args args, std::size_t i) { return i < args.size() && !args[i].is_missing(); }

}  // namespace nivora::script
