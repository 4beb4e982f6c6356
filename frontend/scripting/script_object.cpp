#include "frontend/scripting/script_object.h"

#include <set>

#include "frontend/scripting/script_methods.h"
#include "platform/script/convert.h"
#include "platform/script/error.h"
#include "platform/system/system.h"

bool g_bOverrideKeyPressed = false;

namespace {

using nivora::script::Value;

// Ids are the table index plus one: id 0 is the default member, which the object has not.
constexpr nivora::script::MemberId IdOf(int index) { return index + 1; }

Value Converted(const Value& argument, char kind) {
    const Value v = nivora::script::Scalar(argument);
    switch (kind) {
    case 'i': return Value::Long(nivora::script::ToLong(v));
    case 'f': return Value::Single(static_cast<float>(nivora::script::ToDouble(v)));
    case 'b': return Value::Boolean(nivora::script::ToBoolean(v));
    default: return Value::String(nivora::script::ToStringLoose(v));
    }
}

Value EmptyResult(char kind) {
    switch (kind) {
    case 'i': return Value::Long(0);
    case 'f': return Value::Single(0.0f);
    case 'b': return Value::Boolean(false);
    case 's': return Value::String(std::string());
    default: return Value();
    }
}

// A method whose body is still to come: said once per name.
void ReachedPendingMethod(std::string_view name) {
    static std::set<std::string, std::less<>> reached;
    if (reached.insert(std::string(name)).second)
        nivora::sys::Trace("#PENDING ScriptObject." + std::string(name) + "\r\n");
}

}  // namespace

CScriptObject::CScriptObject() { m_aKeyCodes.reserve(1); }
CScriptObject::~CScriptObject() = default;

nivora::script::MemberId CScriptObject::FindMember(std::string_view name) const {
    const int index = FindScriptMethod(name);
    return index < 0 ? nivora::script::kNoMember : IdOf(index);
}

const void* CScriptObject::MemberTableKey() const { return ScriptMethods().data(); }

Value CScriptObject::Invoke(nivora::script::MemberId id, nivora::script::CallKind kind, nivora::script::Args args,
                            const Value* /*assigned*/) {
    const auto methods = ScriptMethods();
    if (id < 1 || static_cast<std::size_t>(id) > methods.size()) nivora::script::Raise(nivora::script::err::kNoMember);
    const ScriptMethod& method = methods[static_cast<std::size_t>(id - 1)];
    if (kind == nivora::script::CallKind::Let || kind == nivora::script::CallKind::Set)
        nivora::script::Raise(nivora::script::err::kIllegalAssignment);
    // The automation layer asks for every declared argument.
    if (args.size() != method.arguments.size()) nivora::script::Raise(nivora::script::err::kWrongArgs);
    MethodArgs converted;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].is_missing()) nivora::script::Raise(nivora::script::err::kArgNotOptional);
        converted.m_Values[i] = Converted(args[i], method.arguments[i]);
    }
    if (method.handler == nullptr) {
        ReachedPendingMethod(method.name);
        return EmptyResult(method.result);
    }
    Value result = method.handler(*this, converted);
    return method.result == 'v' ? Value() : result;
}

std::array<TrajectoryPoint, kTrajectoryPoints>& CScriptObject::TrajectoryPoints(int trajectory) {
    if (!m_pTrajectoryPoints)
        m_pTrajectoryPoints = std::make_unique<std::array<std::array<TrajectoryPoint, kTrajectoryPoints>, kTrajectoryCount>>();
    return (*m_pTrajectoryPoints)[static_cast<std::size_t>(trajectory)];
}

std::array<ZoneRect, kZoneCount>& CScriptObject::ZoneRects() {
    if (!m_pZoneRects) m_pZoneRects = std::make_unique<std::array<ZoneRect, kZoneCount>>();
    return *m_pZoneRects;
}
