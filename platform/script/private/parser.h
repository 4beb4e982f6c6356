// Builds the syntax tree of one text from its tokens. Throws ScriptException (a compile error with
// line and column) at the first syntax error.
#pragma once

#include <string_view>

#include "platform/script/private/ast.h"

namespace nivora::script {

// Parses TEXT as a program into UNIT (body, procedures, classes). UNIT.text must hold TEXT.
void ParseProgram(Unit& unit);
// Parses TEXT as one expression (for Eval) into UNIT.expression.
void ParseExpressionText(Unit& unit);

}  // namespace nivora::script
