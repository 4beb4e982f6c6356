// VBScript's operators over variants: arithmetic with its type widening, comparison, concatenation
// and the logical/bitwise operators with their Null rules.
#pragma once

#include "platform/script/private/ast.h"
#include "platform/script/value.h"

namespace nivora::script {

// Longest string the running engine builds; a longer result raises error 7 (Out of memory). The
// engine sets it for its thread while it runs (see StringLimitScope).
std::size_t MaxStringBytes();
class StringLimitScope {
 public:
  explicit StringLimitScope(std::size_t limit);
  ~StringLimitScope();
  StringLimitScope(const StringLimitScope&) = delete;
  StringLimitScope& operator=(const StringLimitScope&) = delete;

 private:
  std::size_t saved_;
};

Value Arith(Op op, const Value& a, const Value& b);
Value Negate(const Value& a);
Value LogicalNot(const Value& a);
Value Logical(Op op, const Value& a, const Value& b);
Value Concat(const Value& a, const Value& b);
// A comparison (=, <>, <, >, <=, >=): Boolean, or Null when an operand is Null. A_LITERAL and
// B_LITERAL tell which operands were written as constants (a number compared with a string is
// converted to the literal's type; otherwise the number is less).
Value Compare(Op op, const Value& a, const Value& b, bool a_literal, bool b_literal, bool text = false);
// -1, 0 or 1 as Compare orders A and B; nullopt when either is Null.
int CompareOrder(const Value& a, const Value& b, bool a_literal, bool b_literal, bool text, bool& is_null);
// Binary or ASCII case-insensitive comparison of two strings: -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b, bool ignore_case);

}  // namespace nivora::script
