// platform/script: the one dispatch interface through which scripts reach objects.
//
// Host objects (the named item the front end hands to scripts), the objects scripts create
// (Dictionary, RegExp, FileSystemObject...) and instances of script classes all implement Object.
// A script binds a member by name without regard to ASCII case (FindMember), then calls it with
// arguments as variants. Each argument is a pointer: to the caller's variable when the script passed
// a variable (so a member may write back, as a by-reference argument), else to a temporary.
// Failures are reported by throwing ScriptError from the member (see Raise in engine.h).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/script/value.h"

namespace nivora::script {

using MemberId = int;
inline constexpr MemberId kNoMember = -1;
// The default member: what "obj(args)" and "x = obj" reach.
inline constexpr MemberId kDefaultMember = 0;

enum class CallKind : std::uint8_t {
  Get,   // property read or method call whose result is used
  Call,  // method called as a statement (result dropped)
  Let,   // property assignment "obj.p = v"
  Set,   // object assignment "Set obj.p = v"
};

// The arguments of one call, in script order.
class Args {
 public:
  Args() = default;
  Args(Value* const* refs, std::size_t count) : refs_(refs), count_(count) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The argument itself; writing to it writes to the caller's variable for by-reference arguments.
  Value& operator[](std::size_t i) const { return *refs_[i]; }
  // Argument I, or Missing when there are fewer arguments or it was omitted.
  const Value& opt(std::size_t i) const;

 private:
  Value* const* refs_ = nullptr;
  std::size_t count_ = 0;
};

class Object {
 public:
  virtual ~Object() = default;

  // What TypeName() answers for the object.
  virtual std::string_view TypeName() const = 0;
  // The member NAME (any case), or kNoMember.
  virtual MemberId FindMember(std::string_view name) const = 0;
  // Calls member ID. ASSIGNED is the value for Let and Set, null otherwise. Throws ScriptError.
  virtual Value Invoke(MemberId id, CallKind kind, Args args, const Value* assigned) = 0;
  // The items "For Each" visits; false when the object is not a collection.
  virtual bool Enumerate(std::vector<Value>& /*out*/) { return false; }
  // Objects that answer the same non-null key map every name to the same id, so call sites may
  // remember the id. Null: ask FindMember each time.
  virtual const void* MemberTableKey() const { return nullptr; }
  // False when no member of this object ever runs script code: the engine then need not hold an
  // extra reference to the object while a member runs.
  virtual bool MayRunScript() const { return true; }
  // For an object whose default member with one argument reads and writes a stored item (as a
  // Dictionary's Item does): that item for KEY, added as Empty when missing, which the engine reads
  // for "obj(key)" and assigns for "obj(key) = v" instead of calling the member. It must stay valid
  // until the object is next called, and asking again for the same key must give the same item
  // (the engine may ask twice for one read). Null: call the default member.
  virtual Value* DefaultItem(const Value& /*key*/) { return nullptr; }
};

}  // namespace nivora::script
