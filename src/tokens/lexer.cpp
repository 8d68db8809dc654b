/*
 * Turns Rust source text into a tree of tokens, or into the first error met with its line and
 * column. `lex` normalises the text, checks that it is UTF-8 and hands it to a `Lexer`, whose
 * `run` repeats `step` until the text ends or an error is stored. A step looks a few characters
 * ahead, picks a handler and lets it consume the text and emit tokens. Open delimiters live on a
 * stack of frames: tokens go to the top frame, and a closing delimiter turns that frame into a
 * group inside the one below.
 */
#include "tokens/lexer.hpp"

#include "support/text.hpp"
#include "support/optional.hpp"
#include "tokens/escape.hpp"
#include "tokens/unicode.hpp"

namespace morv::tokens {
namespace {

// Past the last character; no code point has this value.
constexpr char32_t kEnd = 0xFFFFFFFF;

// Rust's Pattern_White_Space.
bool is_whitespace(char32_t c) {
  // The range 0x09 to 0x0D covers tab, line feed, vertical tab, form feed and carriage return. A
  // no-break space is not in the set and ends in the unknown-token error when it stands between
  // tokens.
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x200E || c == 0x200F ||
         c == 0x2028 || c == 0x2029;
}

bool is_id_start(char32_t c) { return c == '_' || is_xid_start(c); }
bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char32_t c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Expects a character that `is_hex_digit` accepts; anything else would fall into the upper-case
// branch and give a meaningless number.
int hex_value(char32_t c) {
  if (is_digit(c)) return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return static_cast<int>(c - 'A' + 10);
}

bool is_punct_char(char32_t c) {
  switch (c) {
    case ';':
    case ',':
    case '.':
    case '@':
    case '#':
    case '~':
    case '?':
    case ':':
    case '$':
    case '=':
    case '!':
    case '<':
    case '>':
    case '-':
    case '&':
    case '|':
    case '+':
    case '*':
    case '/':
    case '^':
    case '%':
      return true;
    default:
      return false;
  }
}

// What a quoted literal may hold, which decides the escapes and characters it accepts.
enum class QuotedKind { Str, Byte, C };

String describe(char32_t c) {
  String out;
  append_utf8(out, c);
  return out;
}

// Serves a single run: cursor, index counter and frames are not reset, and `run` moves the result
// out. The text is held as a view, so the caller's string must outlive the lexer.
class Lexer {
 public:
  explicit Lexer(Str text) : text_(text) {}

  Result<TokenStream, LexError> run() {
    skip_shebang();
    // The bottom frame collects the tokens outside all delimiters. `close_group` refuses to pop
    // it, so `emit` finds a frame to push to.
    frames_.push_back(Frame{Delimiter::None, Span(), TokenStream()});
    while (!at_end() && !error_) step();
    // A stored error goes first: stopping early can also leave groups open, and the
    // unclosed-delimiter message would then hide the real cause.
    if (error_) return morv::move(*error_);
    if (frames_.size() > 1) {
      // With several groups open the innermost one is reported: for `( [` that is the position of
      // `[`.
      const Span open = frames_.back().span;
      return LexError{"this file contains an unclosed delimiter", open.line(), open.column()};
    }
    return morv::move(frames_.front().stream);
  }

 private:
  struct Position {
    std::size_t offset;
    std::uint32_t line;
    std::uint32_t column;
  };

  struct Frame {
    Delimiter delimiter;
    Span span;
    TokenStream stream;
  };

  // --- cursor -------------------------------------------------------------------------

  bool at_end() const { return pos_.offset >= text_.size(); }

  // The character `ahead` characters after the cursor, or kEnd.
  char32_t peek(std::size_t ahead = 0) const {
    // Lookahead counts characters while the cursor is a byte offset, so a call decodes forward
    // from the cursor and costs more as `ahead` grows.
    std::size_t offset = pos_.offset;
    for (;;) {
      const Optional<DecodedChar> c = decode_utf8(text_, offset);
      if (!c) return kEnd;
      if (ahead == 0) return c->code_point;
      --ahead;
      offset += c->length;
    }
  }

  // Columns count characters, not bytes: past an `é` in column 1 the column is 2, though the
  // offset grew by two. At the end of the text this does nothing.
  void bump() {
    const Optional<DecodedChar> c = decode_utf8(text_, pos_.offset);
    if (!c) return;
    pos_.offset += c->length;
    if (c->code_point == '\n') {
      ++pos_.line;
      pos_.column = 1;
    } else {
      ++pos_.column;
    }
  }

  void bump(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) bump();
  }

  // The end test is needed besides the predicate: `peek` gives kEnd there, which a test like `ch
  // != '\n'` accepts, and as `bump` no longer moves, the loop would not stop.
  template <class Pred>
  void eat_while(Pred pred) {
    while (!at_end() && pred(peek())) bump();
  }

  Str text_from(const Position& start) const {
    return text_.substr(start.offset, pos_.offset - start.offset);
  }

  // Keeps the first error and drops later ones. The false result lets a check write `return
  // fail(...)`. Nothing is unwound here: the handler has to return by itself, and `run` then stops
  // before the next step.
  bool fail(const Position& at, String message) {
    if (!error_) error_ = LexError{morv::move(message), at.line, at.column};
    return false;
  }

  // Indexes follow the order of these calls, not the order in which tokens are emitted. A group
  // takes its index when it opens, so in `(a)` the group has 1 and `a` has 2.
  Span span_at(const Position& at) { return Span::at(next_index_++, true, at.line, at.column); }

  void emit(TokenTree tree) { frames_.back().stream.push(morv::move(tree)); }

  // A punctuation character joins the next one when that one starts a punctuation token
  // right away; a comment or whitespace in between, or a lifetime, a literal, a word or a
  // delimiter after it, leave it alone.
  Spacing spacing_after_punct() const {
    // Must be called with the cursor already past the punctuation character. In `a+=b` the `+` is
    // joint and the `=` alone.
    const char32_t next = peek();
    if (!is_punct_char(next)) return Spacing::Alone;
    if (next == '/' && (peek(1) == '/' || peek(1) == '*')) return Spacing::Alone;
    return Spacing::Joint;
  }

  // --- prologue -----------------------------------------------------------------------

  // A first line starting with `#!` is a shebang unless what follows `#!` (past whitespace
  // and comments) is `[`, which makes it an inner attribute.
  void skip_shebang() {
    if (text_.substr(0, 2) != "#!") return;
    // What follows is a trial scan: the cursor comes back here whatever it finds, and the
    // characters are then read again or skipped as a line.
    const Position saved = pos_;
    bump(2);
    for (;;) {
      const char32_t c = peek();
      if (is_whitespace(c)) {
        bump();
      } else if (c == '/' && peek(1) == '/' && !is_line_doc_start()) {
        eat_while([](char32_t ch) { return ch != '\n'; });
      } else if (c == '/' && peek(1) == '*' && !is_block_doc_start()) {
        const Position start = pos_;
        // An unterminated comment leaves the cursor at the end of the text, so no `[` is found and
        // the line counts as a shebang.
        if (!skip_block_comment(start)) break;
      } else {
        break;
      }
    }
    const bool attribute = peek() == '[';
    // Drops the error such a comment has set; left in place, it would make `run` fail on a line
    // that is only skipped.
    error_.reset();
    pos_ = saved;
    if (!attribute) eat_while([](char32_t ch) { return ch != '\n'; });
  }

  // --- tokens -------------------------------------------------------------------------

  void step() {
    // A copy, because `pos_` moves while the handlers still need the place where the token began.
    const Position start = pos_;
    const char32_t c = peek();
    // The order of the tests matters: comments come before `/` as punctuation, and `r`, `b` and
    // `c` before ordinary words, which they can start as well.
    if (is_whitespace(c)) {
      bump();
    } else if (c == '/' && peek(1) == '/') {
      line_comment(start);
    } else if (c == '/' && peek(1) == '*') {
      block_comment(start);
    } else if (c == 'r' || c == 'b' || c == 'c') {
      prefixed(start, c);
    } else if (is_id_start(c)) {
      identifier(start);
    } else if (is_digit(c)) {
      number(start);
    } else if (c == '\'') {
      quote(start);
    } else if (c == '"') {
      bump();
      quoted_string(start, QuotedKind::Str);
    } else if (c == '(' || c == '[' || c == '{') {
      open_group(start, c);
    } else if (c == ')' || c == ']' || c == '}') {
      close_group(start, c);
    } else if (is_punct_char(c)) {
      bump();
      emit(Punct(static_cast<char>(c), spacing_after_punct(), span_at(start)));
    } else {
      fail(start, "unknown start of token: " + describe(c));
    }
  }

  bool is_line_doc_start() const {
    // After `//`: `//!` is inner, `///` outer, `////` a plain comment.
    const char32_t third = peek(2);
    return third == '!' || (third == '/' && peek(3) != '/');
  }

  bool is_block_doc_start() const {
    // After `/*`: `/*!` is inner, `/**` outer, but `/***` and `/**/` are plain comments.
    const char32_t third = peek(2);
    return third == '!' || (third == '*' && peek(3) != '*' && peek(3) != '/');
  }

  void line_comment(const Position& start) {
    // Both flags are read while the cursor is still at `//`, since they look at fixed distances
    // from it.
    const bool doc = is_line_doc_start();
    const bool inner = peek(2) == '!';
    eat_while([](char32_t ch) { return ch != '\n'; });
    if (!doc) return;
    doc_comment(start, text_from(start).substr(3), inner);
  }

  // Skips a block comment with its nested ones; false when it does not end.
  bool skip_block_comment(const Position& start) {
    bump(2);
    std::size_t depth = 1;
    while (!at_end()) {
      const char32_t c = peek();
      if (c == '/' && peek(1) == '*') {
        bump(2);
        ++depth;
      } else if (c == '*' && peek(1) == '/') {
        bump(2);
        if (--depth == 0) return true;
      } else {
        bump();
      }
    }
    return fail(start, "unterminated block comment");
  }

  void block_comment(const Position& start) {
    const bool doc = is_block_doc_start();
    const bool inner = peek(2) == '!';
    if (!skip_block_comment(start) || !doc) return;
    const Str whole = text_from(start);
    doc_comment(start, whole.substr(3, whole.size() - 5), inner);
  }

  // A doc comment reaches a macro as the attribute `#[doc = "..."]` (`#![doc = "..."]` for an
  // inner one), its text escaped the way `escape_debug` does; all its tokens share its span.
  void doc_comment(const Position& start, Str content, bool inner) {
    // Line ends written as CRLF were turned into LF before lexing, so a carriage return found here
    // is not part of one.
    if (content.find('\r') != Str::npos) {
      fail(start, "bare CR not allowed in doc-comment");
      return;
    }
    const Span span = span_at(start);
    emit(Punct('#', Spacing::Alone, span));
    if (inner) emit(Punct('!', Spacing::Alone, span));
    TokenStream attribute;
    attribute.push(Ident("doc", span));
    attribute.push(Punct('=', Spacing::Alone, span));
    attribute.push(Literal::from_text('"' + escape_debug(content) + '"', span));
    emit(Group(Delimiter::Bracket, morv::move(attribute), span));
  }

  void identifier(const Position& start) {
    bump();
    // A word right before `#`, `"` or `'` stays a word, as before the 2021 edition reserved
    // such prefixes: code of older editions (`quote!` templates like `#kind#value`) must lex.
    eat_while(is_xid_continue);
    emit(Ident(to_nfc(text_from(start)), span_at(start)));
  }

  // `r`, `b` and `c` may start a raw identifier or a prefixed literal, else a plain word.
  void prefixed(const Position& start, char32_t c) {
    const char32_t next = peek(1);
    const char32_t after = peek(2);
    // Has to come before the raw string test, as both forms begin with `r#`. With `r#"` or `r##`
    // the third character starts no name, and the next branch takes it.
    if (c == 'r' && next == '#' && is_id_start(after)) {
      raw_identifier(start);
    } else if (c == 'r' && (next == '#' || next == '"')) {
      bump();
      raw_string(start, QuotedKind::Str);
    } else if (c == 'b' && next == '\'') {
      bump(2);
      char_literal(start, QuotedKind::Byte);
    } else if ((c == 'b' || c == 'c') && next == '"') {
      bump(2);
      quoted_string(start, c == 'b' ? QuotedKind::Byte : QuotedKind::C);
    } else if ((c == 'b' || c == 'c') && next == 'r' && (after == '"' || after == '#')) {
      bump(2);
      raw_string(start, c == 'b' ? QuotedKind::Byte : QuotedKind::C);
    } else {
      // Also reached by `c'`, which begins no literal: the `c` becomes a word and the apostrophe
      // starts the next token.
      identifier(start);
    }
  }

  void raw_identifier(const Position& start) {
    // Passes `r#` and the first character of the name, which `prefixed` has already tested.
    bump(3);
    eat_while(is_xid_continue);
    const Str text = text_from(start);
    const Str name = text.substr(2);
    if (!may_be_raw(name)) {
      fail(start, "`" + String(name) + "` cannot be a raw identifier");
      return;
    }
    emit(Ident(to_nfc(text), span_at(start)));
  }

  // Path roots and `_` keep their meaning, so `r#` cannot make them ordinary names.
  static bool may_be_raw(Str name) {
    return name != "_" && name != "crate" && name != "self" && name != "super" && name != "Self";
  }

  void eat_suffix() {
    // A word right behind a literal belongs to its text, as `u8` does in `1u8`. Whether the suffix
    // suits the literal is not checked here.
    if (!is_id_start(peek())) return;
    bump();
    eat_while(is_xid_continue);
  }

  // Expects the cursor right after the literal's body. The token keeps the source text from prefix
  // to suffix as written: escapes have been checked but not decoded.
  void literal_from(const Position& start) {
    eat_suffix();
    emit(Literal::from_text(String(text_from(start)), span_at(start)));
  }

  // Checks one escape after its backslash and moves past it; false (with the error set) when
  // the escape is not allowed in this kind of literal.
  bool escape(QuotedKind kind, bool in_string) {
    // Errors point at the backslash, not at the character that made the escape fail.
    const Position at = pos_;
    bump();  // the backslash
    const char32_t c = peek();
    switch (c) {
      case 'n':
      case 'r':
      case 't':
      case '\\':
      case '\'':
      case '"':
        bump();
        return true;
      case '0':
        bump();
        if (kind == QuotedKind::C)
          return fail(at, "null characters in C string literals are not supported");
        return true;
      case '\n':
        // A backslash at the end of a line continues a string on the next one; in a character
        // literal it falls through to the unknown escape.
        if (!in_string) break;
        bump();
        return true;
      case 'x': {
        bump();
        const char32_t high = peek();
        const char32_t low = peek(1);
        if (!is_hex_digit(high) || !is_hex_digit(low)) {
          return fail(at, "numeric character escape is too short");
        }
        bump(2);
        const int value = hex_value(high) * 16 + hex_value(low);
        // In ordinary strings and characters `\x` covers ASCII only, so `\x7F` passes and `\x80`
        // fails. Byte and C literals go up to `\xFF`.
        if (kind == QuotedKind::Str && value > 0x7F) {
          return fail(at, "out of range hex escape");
        }
        if (kind == QuotedKind::C && value == 0) {
          return fail(at, "null characters in C string literals are not supported");
        }
        return true;
      }
      case 'u':
        bump();
        return unicode_escape(at, kind);
      default:
        break;
    }
    // The end is tested first because kEnd is not a character that `describe` could encode.
    if (c == kEnd) return fail(at, "unterminated escape");
    return fail(at, "unknown character escape: `" + describe(c) + "`");
  }

  bool unicode_escape(const Position& at, QuotedKind kind) {
    if (peek() != '{') return fail(at, "incorrect unicode escape sequence");
    bump();
    if (peek() == '_') return fail(at, "invalid start of unicode escape: `_`");
    std::uint32_t value = 0;
    int digits = 0;
    for (;;) {
      const char32_t c = peek();
      if (c == '}') break;
      if (c == '_') {
        bump();
        continue;
      }
      if (!is_hex_digit(c)) return fail(at, "invalid character in unicode escape");
      if (++digits > 6) return fail(at, "overlong unicode escape");
      value = value * 16 + static_cast<std::uint32_t>(hex_value(c));
      bump();
    }
    bump();  // the closing brace
    if (digits == 0) return fail(at, "empty unicode escape");
    if (kind == QuotedKind::Byte) return fail(at, "unicode escape in byte string");
    if (value > 0x10FFFF) return fail(at, "invalid unicode character escape");
    // Surrogates lie inside the Unicode range but are not scalar values, so a Rust `char` cannot
    // hold them.
    if (value >= 0xD800 && value <= 0xDFFF) return fail(at, "invalid unicode character escape");
    if (kind == QuotedKind::C && value == 0) {
      return fail(at, "null characters in C string literals are not supported");
    }
    return true;
  }

  // Checks a character written as itself inside a literal.
  bool plain_char(char32_t c, QuotedKind kind) {
    // Quoted and raw strings share these checks. A line feed passes, so both may span lines. The
    // cursor stays put, and the caller bumps after a true result.
    if (c == '\r') return fail(pos_, "bare CR not allowed in string, use \\r instead");
    if (kind == QuotedKind::Byte && c >= 0x80) {
      return fail(pos_, "non-ASCII character in byte string literal");
    }
    if (kind == QuotedKind::C && c == 0) {
      return fail(pos_, "null characters in C string literals are not supported");
    }
    return true;
  }

  // The cursor is past the opening quotation mark.
  void quoted_string(const Position& start, QuotedKind kind) {
    for (;;) {
      const char32_t c = peek();
      if (c == kEnd) {
        fail(start, "unterminated double quote string");
        return;
      }
      if (c == '"') {
        bump();
        break;
      }
      if (c == '\\') {
        // `escape` consumes the whole sequence, so the quotation mark in `\"` is not seen by the
        // loop and cannot end the string.
        if (!escape(kind, true)) return;
        continue;
      }
      if (!plain_char(c, kind)) return;
      bump();
    }
    literal_from(start);
  }

  // The cursor is at the `#` signs or the quotation mark after the prefix.
  void raw_string(const Position& start, QuotedKind kind) {
    std::size_t hashes = 0;
    while (peek() == '#') {
      ++hashes;
      bump();
    }
    if (hashes > 255) {
      fail(start, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
      return;
    }
    if (peek() != '"') {
      fail(pos_, "found invalid character; only `#` is allowed in raw string delimitation");
      return;
    }
    bump();
    for (;;) {
      const char32_t c = peek();
      if (c == kEnd) {
        fail(start, "unterminated raw string");
        return;
      }
      if (c == '"') {
        bump();
        std::size_t closing = 0;
        // Counting stops at the number needed, so `r#"a"##` leaves its last `#` for the next
        // token. With too few signs, the quotation mark and the signs after it were content, and
        // the search goes on.
        while (closing < hashes && peek() == '#') {
          ++closing;
          bump();
        }
        if (closing == hashes) break;
        continue;
      }
      if (!plain_char(c, kind)) return;
      bump();
    }
    literal_from(start);
  }

  // The cursor is past the opening apostrophe of a character or byte literal.
  void char_literal(const Position& start, QuotedKind kind) {
    const char32_t c = peek();
    if (c == '\\') {
      if (!escape(kind, false)) return;
    } else if (c == '\'') {
      fail(start, "empty character literal");
      return;
    } else if (c == '\n' || c == kEnd) {
      fail(start, "unterminated character literal");
      return;
    } else {
      if (c == '\t' || c == '\r') {
        fail(pos_, "character constant must be escaped");
        return;
      }
      if (kind == QuotedKind::Byte && c >= 0x80) {
        fail(pos_, "non-ASCII character in byte literal");
        return;
      }
      bump();
    }
    // One character or escape has been read by now. Looking for a later apostrophe on the line
    // only chooses the message: `'+-'` holds too much, while `'+-` is unterminated.
    if (peek() != '\'') {
      fail(start, closing_quote_on_line() ? "character literal may only contain one codepoint"
                                          : "unterminated character literal");
      return;
    }
    bump();
    literal_from(start);
  }

  bool closing_quote_on_line() const {
    for (std::size_t i = 0;; ++i) {
      const char32_t c = peek(i);
      if (c == '\'') return true;
      if (c == '\n' || c == kEnd) return false;
    }
  }

  // An apostrophe starts a lifetime (`'a`, `'r#a`) or a character literal.
  void quote(const Position& start) {
    const char32_t first = peek(1);
    // `'a'` has its closing apostrophe two characters on and is a character literal, while `'a`
    // and `'ab` go on as lifetimes. Digits are let in so that `'1x` gets the message about numbers
    // below.
    const bool can_be_lifetime = peek(2) != '\'' && (is_id_start(first) || is_digit(first));
    if (!can_be_lifetime) {
      bump();
      char_literal(start, QuotedKind::Str);
      return;
    }
    bump();  // the apostrophe
    const Position name_start = pos_;
    if (first == 'r' && peek(1) == '#' && is_id_start(peek(2))) {
      bump(3);
    } else {
      bump();
    }
    eat_while(is_xid_continue);
    // Reached by `'ab'`: the lookahead saw only `b`, and the closing apostrophe shows up once the
    // whole word is eaten.
    if (peek() == '\'') {
      fail(start, "character literal may only contain one codepoint");
      return;
    }
    if (is_digit(first)) {
      fail(start, "lifetimes cannot start with a number");
      return;
    }
    const Str name = text_from(name_start);
    if (name.substr(0, 2) == "r#" && !may_be_raw(name.substr(2))) {
      fail(start, "`" + String(name.substr(2)) + "` cannot be a raw lifetime");
      return;
    }
    // rustc hands both halves of a lifetime the lifetime's own span.
    const Span span = span_at(start);
    emit(Punct('\'', Spacing::Joint, span));
    emit(Ident(to_nfc(text_from(name_start)), span));
  }

  // Underscores are passed over without counting, so `0x_` gives false. Callers that have already
  // consumed a digit ignore the result.
  bool eat_digits(bool hex) {
    bool any = false;
    for (;;) {
      const char32_t c = peek();
      if (c == '_') {
        bump();
      } else if (hex ? is_hex_digit(c) : is_digit(c)) {
        any = true;
        bump();
      } else {
        return any;
      }
    }
  }

  bool eat_exponent() {
    if (peek() == '+' || peek() == '-') bump();
    return eat_digits(false);
  }

  void number(const Position& start) {
    int base = 10;
    const char32_t first = peek();
    bump();
    if (first == '0') {
      const char32_t c = peek();
      if (c == 'b' || c == 'o' || c == 'x') {
        base = c == 'b' ? 2 : c == 'o' ? 8 : 16;
        bump();
        const Position digits = pos_;
        // Bases 2 and 8 read all decimal digits too. That keeps `0b12` one literal with a bad
        // digit, which `digits_fit_base` then reports, instead of `0b1` followed by `2`.
        if (!eat_digits(base == 16)) {
          fail(start, "no valid digits found for number");
          return;
        }
        if (base != 16 && !digits_fit_base(digits, base)) return;
      } else {
        eat_digits(false);
      }
    } else {
      eat_digits(false);
    }
    bool is_float = false;
    const char32_t c = peek();
    if (c == '.' && peek(1) != '.' && !is_id_start(peek(1))) {
      // `1.` is a float, but `1..2`, `1.foo()` and `1._x` are an integer and a dot.
      is_float = true;
      bump();
      if (is_digit(peek())) {
        eat_digits(false);
        if ((peek() == 'e' || peek() == 'E') && !exponent()) return;
      }
    } else if (c == 'e' || c == 'E') {
      // An `e` behind the digits must begin an exponent, so `1em` is an error and not a number
      // with the suffix `em`. Hexadecimal numbers do not get here, as they read `e` as a digit.
      is_float = true;
      if (!exponent()) return;
    }
    // Tested after the fraction and exponent are read, so that `0x1.5` or `0b1e3` is refused as a
    // whole.
    if (is_float && base != 10) {
      fail(start, base == 16  ? "hexadecimal float literal is not supported"
                  : base == 8 ? "octal float literal is not supported"
                              : "binary float literal is not supported");
      return;
    }
    literal_from(start);
  }

  bool exponent() {
    const Position at = pos_;
    bump();
    if (!eat_exponent()) return fail(at, "expected at least one digit in exponent");
    return true;
  }

  bool digits_fit_base(const Position& digits, int base) {
    const Str text = text_from(digits);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The text holds only ASCII digits and underscores, so a byte index is also a character
      // count and can be added to the column. In `0b102` the error lands on the `2`, two columns
      // after the first digit.
      if (text[i] != '_' && text[i] - '0' >= base) {
        Position at = digits;
        at.column += static_cast<std::uint32_t>(i);
        return fail(at, "invalid digit for a base " + decimal(base) + " literal");
      }
    }
    return true;
  }

  void open_group(const Position& start, char32_t c) {
    bump();
    const Delimiter delimiter = c == '('   ? Delimiter::Parenthesis
                                : c == '[' ? Delimiter::Bracket
                                           : Delimiter::Brace;
    // The opening delimiter's position becomes the span of the whole group; that of the closing
    // one is not kept.
    frames_.push_back(Frame{delimiter, span_at(start), TokenStream()});
  }

  void close_group(const Position& start, char32_t c) {
    const Delimiter delimiter = c == ')'   ? Delimiter::Parenthesis
                                : c == ']' ? Delimiter::Bracket
                                           : Delimiter::Brace;
    if (frames_.size() == 1) {
      fail(start, "unexpected closing delimiter: `" + describe(c) + "`");
      return;
    }
    if (frames_.back().delimiter != delimiter) {
      fail(start, "mismatched closing delimiter: `" + describe(c) + "`");
      return;
    }
    bump();
    // The frame is taken off the stack before `emit`, which pushes to the top frame: the finished
    // group has to land in its parent.
    Frame frame = morv::move(frames_.back());
    frames_.pop_back();
    emit(Group(frame.delimiter, morv::move(frame.stream), frame.span));
  }

  Str text_;
  Position pos_{0, 1, 1};
  std::uint32_t next_index_ = 1;
  Vec<Frame> frames_;
  Optional<LexError> error_;
};

// rustc reads a source file without its byte order mark and with CRLF line ends as LF.
String normalize(Str source) {
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source = source.substr(3);
  String out;
  out.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Drops a carriage return only right before a line feed: `\r\r\n` becomes `\r\n`, and the one
    // left over is judged by the lexer.
    if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
    out += source[i];
  }
  return out;
}

// Counts lines and columns as `Lexer::bump` does, so positions from both passes agree.
Optional<LexError> check_utf8(Str text) {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const Optional<DecodedChar> c = decode_utf8(text, offset);
    if (!c) return LexError{"stream did not contain valid UTF-8", line, column};
    offset += c->length;
    if (c->code_point == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return none;
}

}  // namespace

Result<TokenStream, LexError> lex(Str source) {
  // Held in a local until `run` returns, because the lexer reads it through a view. Reported
  // positions refer to this normalised text.
  const String text = normalize(source);
  // Must come before lexing: on a byte that does not decode, `peek` gives kEnd and `bump` stays
  // put though the text has not ended, so a loop such as the one in `eat_while` would not finish.
  if (Optional<LexError> error = check_utf8(text)) return morv::move(*error);
  return Lexer(text).run();
}

}  // namespace morv::tokens
