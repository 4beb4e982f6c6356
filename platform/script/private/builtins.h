// The built-in functions and the vb constants.
#pragma once

#include <string_view>

#include "platform/script/object.h"
#include "platform/script/value.h"

namespace nivora::script {

class Interpreter;

struct BuiltinFunction {
  std::string_view name;  // lower case
  std::string_view spelled;
  int min_args;
  int max_args;
  Value (*fn)(Interpreter&, Args);
  bool pure = true;  // runs no script code and changes no engine state
};

// Index of the built-in function NAME (lower case), or -1.
int FindBuiltin(std::string_view name);
const BuiltinFunction& BuiltinAt(int index);
// The vb constant NAME (lower case), or null.
const Value* FindConstant(std::string_view name);

}  // namespace nivora::script
