// Splits script text into tokens. Identifiers carry their lower-cased name and keyword.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/value.h"

namespace nivora::script {

enum class Tok : std::uint8_t {
  End,
  NewLine,
  Colon,
  Ident,
  Number,  // value in Token::value (Integer, Long or Double)
  String,
  Date,
  LParen,
  RParen,
  Comma,
  Dot,
  Plus,
  Minus,
  Star,
  Slash,
  Backslash,
  Caret,
  Amp,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
};

enum class Kw : std::uint8_t {
  None,
  And, ByRef, ByVal, Call, Case, Class, Const, Default, Dim, Do, Each, Else, ElseIf, Empty, End,
  Eqv, Erase, Error, Exit, Explicit, False, For, Function, Get, GoTo, If, Imp, In, Is, Let, Loop,
  Me, Mod, New, Next, Not, Nothing, Null, On, Option, Or, Preserve, Private, Property, Public,
  ReDim, Resume, Select, Set, Step, Stop, Sub, Then, To, True, Until, Wend, While, With, Xor,
};

struct Token {
  Tok kind = Tok::End;
  Kw kw = Kw::None;
  bool space_before = false;
  int line = 0;  // from 0
  int col = 0;   // from 0
  std::string text;     // identifier lower-cased, or the string literal's value
  std::string spelled;  // identifier as written
  Value value;          // number or date literal
};

// True for keywords that can never name a variable or procedure.
bool IsReserved(Kw kw);

// Tokens of TEXT, ending with NewLine and End. Throws ScriptException (compile error) on a bad
// character, number or unterminated string.
std::vector<Token> Tokenize(std::string_view text);

}  // namespace nivora::script
