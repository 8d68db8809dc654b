#include "syntax/expressions.hpp"

#include "support/text.hpp"
#include "syntax/attributes.hpp"
#include "syntax/generics.hpp"
#include "syntax/types.hpp"

namespace morv::syntax {

namespace {

// Words after which an operand is expected rather than an operator.
bool expects_operand_after(Str word) {
  static constexpr Str words[] = {
      "return", "break", "if",    "else",  "while", "match",  "in",    "let",   "move", "async",
      "static", "unsafe", "const", "loop", "yield", "box",    "become", "do",   "try",  "for"};
  for (Str w : words) {
    if (w == word) return true;
  }
  return false;
}

// The operator at the cursor, the way the compiler's lexer glues joint punctuation: the longest
// operator spelled by the next puncts, each but the last joint to the next.
String peek_operator(const Parser& p) {
  static constexpr Str glued[] = {
      "<<=", ">>=", "...", "..=", "::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||",
      "+=",  "-=",  "*=",  "/=",  "%=", "^=", "&=", "|=", "<<", ">>", "..", "<-"};
  String chars;
  for (std::size_t n = 0; n < 3; ++n) {
    const TokenTree* tree = p.peek(n);
    if (tree == nullptr || tree->punct() == nullptr) break;
    chars += tree->punct()->ch();
    if (tree->punct()->spacing() != tokens::Spacing::Joint) break;
  }
  for (Str op : glued) {
    if (chars.starts_with(op)) return String(op);
  }
  return String(chars.substr(0, 1));
}

// A closure parameter's pattern, up to its `:`, `,` or the closing `|`.
bool skip_pattern(Parser& p) {
  bool any = false;
  for (;;) {
    const TokenTree* tree = p.peek_raw();
    if (tree == nullptr) break;
    if (const Punct* punct = tree->punct()) {
      const char ch = punct->ch();
      if (ch == ',' || ch == '|') break;
      if (ch == ':') {
        if (!p.peek_path_separator()) break;
        p.bump(2);
        if (p.peek_punct('<') && !parse_angle_arguments(p)) return false;
        any = true;
        continue;
      }
      if (ch == '<') {
        if (!parse_qualified_self(p)) return false;
        any = true;
        continue;
      }
    }
    p.bump_raw();
    any = true;
  }
  if (!any) return p.fail_here("expected pattern");
  return true;
}

// `|a, b: T|` or `||`, then `-> T` when written.
bool parse_closure_head(Parser& p, Str op) {
  if (op == "||") {
    p.bump(2);
  } else {
    p.bump();
    for (;;) {
      if (p.peek_punct('|')) {
        p.bump();
        break;
      }
      if (!parse_outer_attributes(p, nullptr)) return false;
      if (!skip_pattern(p)) return false;
      if (p.peek_punct(':') && !p.peek_path_separator()) {
        p.bump();
        if (!parse_type(p, Plus::Allowed)) return false;
      }
      if (p.peek_punct(',')) {
        p.bump();
        continue;
      }
      if (!p.peek_punct('|')) return p.fail_here("expected `|`");
    }
  }
  if (peek_operator(p) == "->") {
    p.bump(2);
    if (!parse_type(p, Plus::Forbidden)) return false;
  }
  return true;
}

}  // namespace

bool skip_expression(Parser& p) {
  Parser::Nesting nesting(p);
  if (!nesting) return false;
  // Whether an operand is expected: there `<` opens a qualified path and `|` a closure, while
  // after an operand they are operators.
  bool operand = true;
  bool any = false;
  for (;;) {
    const TokenTree* tree = p.peek_raw();
    if (tree == nullptr) break;
    if (tree->group() != nullptr || tree->literal() != nullptr) {
      p.bump_raw();
      operand = false;
      any = true;
      continue;
    }
    if (const Ident* ident = tree->ident()) {
      const String& word = ident->text();
      if (word == "as" && !operand) {
        p.bump();
        if (!parse_type(p, Plus::Forbidden)) return false;
        operand = false;
      } else if (word == "for" && p.peek_punct('<', 1)) {
        // The binder of a closure, `for<'a> |x: &'a u8| ...`.
        p.bump();
        if (!parse_generic_params(p)) return false;
        operand = true;
      } else if (p.peek_punct('!', 1) && p.peek(2) != nullptr && p.peek(2)->group() != nullptr) {
        // A macro call, `m!(...)`.
        p.bump(3);
        operand = false;
      } else {
        p.bump();
        operand = expects_operand_after(word);
      }
      any = true;
      continue;
    }
    const String op = peek_operator(p);
    if (op == ",") break;
    any = true;
    if (op == "'" && p.peek_lifetime()) {
      p.bump(2);
      operand = false;
    } else if (op == "::") {
      p.bump(2);
      if (p.peek_punct('<') && !parse_angle_arguments(p)) return false;
      operand = false;
    } else if (op[0] == '<' && operand) {
      if (!parse_qualified_self(p)) return false;
      operand = false;
    } else if ((op == "|" || op == "||") && operand) {
      if (!parse_closure_head(p, op)) return false;
      operand = true;
    } else if (op == "#" && p.peek_group(Delimiter::Bracket, 1)) {
      p.bump(2);
    } else if (op == "." || op == "?") {
      p.bump();
      operand = false;
    } else {
      p.bump(op.size());
      operand = true;
    }
  }
  if (!any) return p.fail_here("expected expression");
  return true;
}

}  // namespace morv::syntax
