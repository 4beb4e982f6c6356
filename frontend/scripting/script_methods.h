// The script object's dispatch table: every method a script may call, in the table's order, each
// with its argument kinds, its result kind and its handler. Scripts bind by name without regard to
// case, and of two entries with one name the first wins. An entry whose body is still to come has
// no handler: calling it traces "#PENDING ScriptObject.<name>" once and answers the empty value of
// its result kind.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/script/value.h"

class CScriptObject;

// The arguments of one call, converted to the kinds the entry declares.
class MethodArgs {
public:
    static constexpr std::size_t kMax = 8;
    std::int32_t Int(std::size_t i) const { return m_Values[i].long_value(); }
    float Float(std::size_t i) const { return m_Values[i].single(); }
    bool Bool(std::size_t i) const { return m_Values[i].boolean(); }
    const std::string& Text(std::size_t i) const { return m_Values[i].str(); }

    std::array<nivora::script::Value, kMax> m_Values;
};

using MethodHandler = nivora::script::Value (*)(CScriptObject& object, const MethodArgs& args);

struct ScriptMethod {
    std::string_view name;
    // One letter per argument: 'i' 32-bit integer, 'f' 32-bit float, 'b' boolean, 's' text.
    std::string_view arguments;
    // 'v' none, else as the arguments.
    char result;
    MethodHandler handler;  // null: the body is still to come
};

// The 145 entries in the table's order.
std::span<const ScriptMethod> ScriptMethods();
// Index of the first entry named NAME (any case); -1 when none.
int FindScriptMethod(std::string_view name);
// The names of the entries that have no body yet.
std::vector<std::string_view> PendingScriptMethods();
