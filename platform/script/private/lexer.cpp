#include "platform/script/private/lexer.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/script/convert.h"
#include "platform/script/error.h"

namespace nivora::script {
namespace {

struct KeywordName {
  std::string_view name;
  Kw kw;
  bool reserved;
};

constexpr std::array kKeywords{
    KeywordName{"and", Kw::And, true},        KeywordName{"byref", Kw::ByRef, true},
    KeywordName{"byval", Kw::ByVal, true},    KeywordName{"call", Kw::Call, true},
    KeywordName{"case", Kw::Case, true},      KeywordName{"class", Kw::Class, true},
    KeywordName{"const", Kw::Const, true},    KeywordName{"default", Kw::Default, false},
    KeywordName{"dim", Kw::Dim, true},        KeywordName{"do", Kw::Do, true},
    KeywordName{"each", Kw::Each, true},      KeywordName{"else", Kw::Else, true},
    KeywordName{"elseif", Kw::ElseIf, true},  KeywordName{"empty", Kw::Empty, true},
    KeywordName{"end", Kw::End, true},        KeywordName{"eqv", Kw::Eqv, true},
    KeywordName{"erase", Kw::Erase, true},    KeywordName{"error", Kw::Error, false},
    KeywordName{"exit", Kw::Exit, true},      KeywordName{"explicit", Kw::Explicit, false},
    KeywordName{"false", Kw::False, true},    KeywordName{"for", Kw::For, true},
    KeywordName{"function", Kw::Function, true}, KeywordName{"get", Kw::Get, false},
    KeywordName{"goto", Kw::GoTo, true},      KeywordName{"if", Kw::If, true},
    KeywordName{"imp", Kw::Imp, true},        KeywordName{"in", Kw::In, true},
    KeywordName{"is", Kw::Is, true},          KeywordName{"let", Kw::Let, true},
    KeywordName{"loop", Kw::Loop, true},      KeywordName{"me", Kw::Me, true},
    KeywordName{"mod", Kw::Mod, true},        KeywordName{"new", Kw::New, true},
    KeywordName{"next", Kw::Next, true},      KeywordName{"not", Kw::Not, true},
    KeywordName{"nothing", Kw::Nothing, true}, KeywordName{"null", Kw::Null, true},
    KeywordName{"on", Kw::On, true},          KeywordName{"option", Kw::Option, true},
    KeywordName{"or", Kw::Or, true},          KeywordName{"preserve", Kw::Preserve, false},
    KeywordName{"private", Kw::Private, true}, KeywordName{"property", Kw::Property, false},
    KeywordName{"public", Kw::Public, true},  KeywordName{"redim", Kw::ReDim, true},
    KeywordName{"resume", Kw::Resume, false}, KeywordName{"select", Kw::Select, true},
    KeywordName{"set", Kw::Set, true},        KeywordName{"step", Kw::Step, false},
    KeywordName{"stop", Kw::Stop, true},      KeywordName{"sub", Kw::Sub, true},
    KeywordName{"then", Kw::Then, true},      KeywordName{"to", Kw::To, true},
    KeywordName{"true", Kw::True, true},      KeywordName{"until", Kw::Until, true},
    KeywordName{"wend", Kw::Wend, true},      KeywordName{"while", Kw::While, true},
    KeywordName{"with", Kw::With, true},      KeywordName{"xor", Kw::Xor, true},
};

const KeywordName* FindKeyword(std::string_view lower) {
  for (const KeywordName& k : kKeywords) {
    if (k.name == lower) return &k;
  }
  return nullptr;
}

[[noreturn]] void Fail(std::int32_t number, int line, int col) {
  ScriptError e;
  e.number = number;
  e.description = std::string(ErrorDescription(number));
  e.source = "VBScript compilation error";
  e.line = line;
  e.column = col;
  e.compile = true;
  e.has_position = true;
  throw ScriptException(std::move(e));
}

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

bool IsReserved(Kw kw) {
  for (const KeywordName& k : kKeywords) {
    if (k.kw == kw) return k.reserved;
  }
  return false;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> out;
  std::size_t i = 0;
  int line = 0;
  std::size_t line_start = 0;
  bool space = false;
  auto col_of = [&](std::size_t pos) { return static_cast<int>(pos - line_start); };
  auto push = [&](Tok kind, std::size_t start) -> Token& {
    Token t;
    t.kind = kind;
    t.line = line;
    t.col = col_of(start);
    t.space_before = space;
    space = false;
    out.push_back(std::move(t));
    return out.back();
  };
  auto newline = [&](std::size_t start) {
    if (out.empty() || out.back().kind != Tok::NewLine) push(Tok::NewLine, start);
    space = false;
  };
  auto skip_comment = [&] {
    while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\0') {
      ++i;
      space = true;
      continue;
    }
    if (c == '\r' || c == '\n') {
      newline(i);
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
      line_start = i;
      continue;
    }
    const std::size_t start = i;
    if (c == '\'') {
      skip_comment();
      continue;
    }
    if (c == '_') {
      // Line continuation: "_" then blanks to the line end.
      std::size_t j = i + 1;
      while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
      if (j >= text.size() || text[j] == '\r' || text[j] == '\n') {
        if (j < text.size()) j += (text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ? 2 : 1;
        i = j;
        ++line;
        line_start = i;
        space = true;
        continue;
      }
      Fail(1032, line, col_of(start));
    }
    if (IsIdentStart(c) || c == '[') {
      std::string spelled;
      if (c == '[') {
        std::size_t j = i + 1;
        while (j < text.size() && text[j] != ']' && text[j] != '\n' && text[j] != '\r') ++j;
        if (j >= text.size() || text[j] != ']') Fail(1007, line, col_of(start));
        spelled = std::string(text.substr(i + 1, j - i - 1));
        i = j + 1;
        Token& t = push(Tok::Ident, start);
        t.text = LowerAscii(spelled);
        t.spelled = std::move(spelled);
        continue;
      }
      std::size_t j = i;
      while (j < text.size() && IsIdentChar(text[j])) ++j;
      spelled = std::string(text.substr(i, j - i));
      if (spelled.size() > 255) Fail(1030, line, col_of(start));
      i = j;
      std::string lower = LowerAscii(spelled);
      const bool after_dot = !out.empty() && out.back().kind == Tok::Dot && !space;
      if (lower == "rem" && !after_dot) {
        skip_comment();
        continue;
      }
      Token& t = push(Tok::Ident, start);
      if (!after_dot) {
        if (const KeywordName* k = FindKeyword(lower)) t.kw = k->kw;
      }
      t.text = std::move(lower);
      t.spelled = std::move(spelled);
      continue;
    }
    const bool prev_operand = !out.empty() && !space &&
                              (out.back().kind == Tok::Ident || out.back().kind == Tok::RParen);
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && !prev_operand && i + 1 < text.size() &&
                                                        std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      std::size_t j = i;
      bool is_float = false;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j < text.size() && text[j] == '.') {
        is_float = true;
        ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      }
      if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
          is_float = true;
          j = k;
          while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        } else {
          Fail(1031, line, col_of(start));
        }
      }
      if (j < text.size() && IsIdentChar(text[j])) Fail(1025, line, col_of(j));
      const std::string digits(text.substr(i, j - i));
      i = j;
      const double d = std::strtod(digits.c_str(), nullptr);
      Token& t = push(Tok::Number, start);
      if (!is_float && d <= 2147483647.0) {
        t.value = Value::Number(static_cast<std::int64_t>(d));
      } else {
        t.value = Value::Double(d);
      }
      continue;
    }
    if (c == '&' && i + 1 < text.size()) {
      const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
      // "&h" and "&o" start a literal only when a digit of the base follows: "x &hi" is "x & hi".
      const char after = i + 2 < text.size() ? text[i + 2] : '\0';
      const bool hex = k == 'h' && std::isxdigit(static_cast<unsigned char>(after));
      const bool oct = (k == 'o' && after >= '0' && after <= '7') ||
                       (text[i + 1] >= '0' && text[i + 1] <= '7');
      if (hex || oct) {
        std::size_t j = i + ((k == 'h' || k == 'o') ? 2 : 1);
        std::uint64_t v = 0;
        std::size_t ndig = 0;
        while (j < text.size()) {
          const int ch = std::tolower(static_cast<unsigned char>(text[j]));
          int d;
          if (ch >= '0' && ch <= '9') d = ch - '0';
          else if (hex && ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
          else break;
          if (!hex && d > 7) break;
          v = v * (hex ? 16u : 8u) + static_cast<std::uint64_t>(d);
          if (v > 0xFFFFFFFFull) Fail(1031, line, col_of(start));
          ++j;
          ++ndig;
        }
        if (ndig == 0) Fail(1031, line, col_of(start));
        bool force_long = false;
        if (j < text.size() && text[j] == '&') {
          force_long = true;
          ++j;
        }
        i = j;
        Token& t = push(Tok::Number, start);
        // Without the "&" suffix a literal of up to 16 bits is an Integer (&hFFFF is -1). Otherwise
        // the 32-bit value takes the smallest of Integer and Long that holds it (&hFFFFFFFF& is the
        // Integer -1, &hFFFF& the Long 65535).
        if (v <= 0xFFFF && !force_long) {
          t.value = Value::Integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
        } else {
          const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
          if (n >= -32768 && n <= 32767) {
            t.value = Value::Integer(static_cast<std::int16_t>(n));
          } else {
            t.value = Value::Long(n);
          }
        }
        continue;
      }
    }
    if (c == '"') {
      std::string s;
      std::size_t j = i + 1;
      for (;;) {
        if (j >= text.size() || text[j] == '\n' || text[j] == '\r') Fail(1033, line, col_of(start));
        if (text[j] == '"') {
          if (j + 1 < text.size() && text[j + 1] == '"') {
            s += '"';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        s += text[j++];
      }
      i = j;
      Token& t = push(Tok::String, start);
      t.text = std::move(s);
      continue;
    }
    if (c == '#') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '#' && text[j] != '\n' && text[j] != '\r') ++j;
      if (j >= text.size() || text[j] != '#') Fail(1032, line, col_of(start));
      auto d = ParseDate(text.substr(i + 1, j - i - 1));
      if (!d) Fail(1002, line, col_of(start));
      i = j + 1;
      Token& t = push(Tok::Date, start);
      t.value = Value::Date(*d);
      continue;
    }
    Tok kind;
    std::size_t len = 1;
    const char n = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (c) {
      case ':': kind = Tok::Colon; break;
      case '(': kind = Tok::LParen; break;
      case ')': kind = Tok::RParen; break;
      case ',': kind = Tok::Comma; break;
      case '.': kind = Tok::Dot; break;
      case '+': kind = Tok::Plus; break;
      case '-': kind = Tok::Minus; break;
      case '*': kind = Tok::Star; break;
      case '/': kind = Tok::Slash; break;
      case '\\': kind = Tok::Backslash; break;
      case '^': kind = Tok::Caret; break;
      case '&': kind = Tok::Amp; break;
      case '=':
        kind = Tok::Eq;
        if (n == '<') { kind = Tok::Le; len = 2; }
        else if (n == '>') { kind = Tok::Ge; len = 2; }
        break;
      case '<':
        kind = Tok::Lt;
        if (n == '>') { kind = Tok::Ne; len = 2; }
        else if (n == '=') { kind = Tok::Le; len = 2; }
        break;
      case '>':
        kind = Tok::Gt;
        if (n == '=') { kind = Tok::Ge; len = 2; }
        else if (n == '<') { kind = Tok::Ne; len = 2; }
        break;
      default: Fail(1032, line, col_of(start));
    }
    push(kind, start);
    i += len;
  }
  newline(i);
  push(Tok::End, i);
  return out;
}

}  // namespace nivora::script
