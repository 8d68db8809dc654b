/*
 * Turns bytes into nested token trees, and token trees back into such bytes. Decoding works in
 * steps of an op byte and an argument byte, with further bytes read for spelled-out names, and
 * keeps a stack of open groups whose innermost one receives each new token. Encoding walks a
 * stream and writes the same steps. Both directions index the same tables and op codes, so a
 * change to a table's order or to an op's number changes what existing byte inputs build.
 */
#include "harness/token_generator.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morv::fuzz {

using tokens::Delimiter;
using tokens::Group;
using tokens::Ident;
using tokens::Literal;
using tokens::Punct;
using tokens::Spacing;
using tokens::Span;
using tokens::TokenStream;

namespace {

// Words the parser and the expander look for, and some they must treat as plain names.
constexpr std::array<std::string_view, 48> words = {
    "struct",   "enum",    "union", "pub",       "crate",     "in",   "self",   "Self",
    "super",    "where",   "for",   "dyn",       "impl",      "fn",   "unsafe", "extern",
    "const",    "mut",     "ref",   "as",        "static",    "move", "async",  "morv",
    "cause",    "display", "doc",   "Backtrace", "Option",    "Box",  "Vec",    "T",
    "U",        "a",       "b",     "_",         "_0",        "_1",   "x",      "r#type",
    "r#struct", "Sized",   "Fn",    "Error",     "backtrace", "std",  "union_", "__binding_0",
};

// Picked by the argument byte modulo 22, the length, so adding a character shifts what larger
// argument bytes select.
constexpr std::string_view puncts = "=<>!~+-*/%^&|@.,;:#$?'";
constexpr std::string_view name_start = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
constexpr std::string_view name_continue =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

// The generator's op codes (the low four bits of a step's first byte).
enum Op : std::uint8_t {
  // The values left out belong to the op before them in `step`: 1 and 2 are words too, 5 and 6
  // punctuation, 10 and 11 open a group, 13 closes one. That makes these kinds more frequent than
  // the ones with a single code.
  op_word = 0,
  op_name = 3,
  op_punct = 4,
  op_literal = 7,
  op_small_integer = 8,
  op_open = 9,
  op_close = 12,
  op_attribute = 14,
  op_lifetime = 15,
};
// Lies above the four op bits, so 0x44 is still punctuation, now joint. The top bit, 0x80, is read
// by `span`.
constexpr std::uint8_t joint_bit = 0x40;

// `generator_seed` refers to positions 0 (`0`) and 16 (`"{}"`) by number, so these two must stay
// where they are.
constexpr std::array<std::string_view, 32> literals = {
    "0",
    "1",
    "42",
    "0usize",
    "1_000",
    "0x1f",
    "0b101",
    "0o7",
    "1.5",
    "1e3",
    "2.0f64",
    "'c'",
    "'\\n'",
    "b'x'",
    "\"\"",
    "\"text\"",
    "\"{}\"",
    "\"{0}\"",
    "\"{x}\"",
    "\"{_1}\"",
    "\"{:?}\"",
    "\"{{}}\"",
    "\"{\"",
    "\"}\"",
    "\"a\\\"b\"",
    "r\"raw{}\"",
    "r#\"{0}\"#",
    "b\"bytes\"",
    "\"\\u{e9}\"",
    "c\"c\"",
    "\"{0} {1} {2}\"",
    "\"{x:>8}\"",
};

// `frames_` is never empty while steps run: the bottom frame collects the top-level tokens, and
// each frame above it is a group still open.
class Generator {
 public:
  explicit Generator(std::span<const std::uint8_t> data) : data_(data) {
    frames_.push_back({Delimiter::None, Span::call_site(), TokenStream()});
  }

  // Groups still open when the bytes run out are closed from the innermost outwards, so any input
  // gives a complete stream. The result is moved out of the generator, hence the `&&`.
  TokenStream run() && {
    while (pos_ < data_.size()) step();
    while (frames_.size() > 1) close();
    return std::move(frames_.back().stream);
  }

 private:
  // A group is built from its finished content, so its delimiter and span wait here until it
  // closes.
  struct Frame {
    Delimiter delimiter;
    Span span;
    TokenStream stream;
  };

  // Past the end it gives zeros, so a step cut short still completes: a last lone byte 4 reads
  // argument 0 and makes `=`.
  std::uint8_t next() { return pos_ < data_.size() ? data_[pos_++] : 0; }

  // Input tokens never carry the call site; a few come without a source position, as tokens
  // made by a macro do.
  Span span(std::uint8_t bits) { return Span::at(next_index_++, (bits & 0x80) == 0); }

  void push(tokens::TokenTree tree) { frames_.back().stream.push(std::move(tree)); }

  void close() {
    // The frame is taken off the stack first, because `push` adds to whichever frame is then on
    // top, here the parent.
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    push(Group(frame.delimiter, std::move(frame.stream), frame.span));
  }

  std::string name() {
    std::string text;
    // One to twelve characters; the first comes from the set without digits.
    const std::size_t length = 1 + next() % 12;
    for (std::size_t i = 0; i < length; ++i) {
      const std::uint8_t c = next();
      text += i == 0 ? name_start[c % name_start.size()] : name_continue[c % name_continue.size()];
    }
    return text;
  }

  void step() {
    const std::uint8_t op = next();
    const std::uint8_t arg = next();
    switch (op % 16) {
      case op_word:
      case 1:
      case 2:
        push(Ident(morv::String(words[arg % words.size()]), span(op)));
        break;
      case op_name:
        push(Ident(morv::String(name()), span(op)));
        break;
      case op_punct:
      case 5:
      case 6:
        push(Punct(puncts[arg % puncts.size()], (op & joint_bit) ? Spacing::Joint : Spacing::Alone,
                   span(op)));
        break;
      case op_literal:
        push(Literal::from_text(morv::String(literals[arg % literals.size()]), span(op)));
        break;
      case op_small_integer:
        push(Literal::from_text(morv::String(std::to_string(arg)), span(op)));
        break;
      case op_open:
      case 10:
      case 11:
        // The cast relies on the four delimiters being numbered 0 to 3, and `generator_seed`
        // writes the same numbers.
        frames_.push_back({static_cast<Delimiter>(arg % 4), span(op), TokenStream()});
        break;
      case op_close:
      case 13:
        // A close with no group open is ignored, which keeps the bottom frame in place.
        if (frames_.size() > 1) close();
        break;
      case op_attribute:
        attribute(op, arg);
        break;
      case op_lifetime:
        // A lifetime: `'` joint with a name, as rustc gives it.
        push(Punct('\'', Spacing::Joint, span(op)));
        push(Ident(morv::String(arg % 2 ? std::string("a") : name()), span(op)));
        break;
    }
  }

  // `#[morv(...)]` or `#[cause]` ready made, so that the display and cause paths are reached
  // from short inputs; the list is left open for the following bytes to fill.
  void attribute(std::uint8_t op, std::uint8_t arg) {
    push(Punct('#', Spacing::Alone, span(op)));
    frames_.push_back({Delimiter::Bracket, span(op), TokenStream()});
    if (arg % 3 == 0) {
      push(Ident("cause", span(op)));
      close();
      return;
    }
    push(Ident("morv", span(op)));
    frames_.push_back({Delimiter::Parenthesis, span(op), TokenStream()});
    // The remainder picks the form and the quotient the literal: 49 gives remainder 1 and 49 / 3 =
    // 16, so `#[morv(display = "{}"` with both groups open. Remainder 2 leaves just `#[morv(`.
    if (arg % 3 == 1) {
      push(Ident("display", span(op)));
      push(Punct('=', Spacing::Alone, span(op)));
      push(Literal::from_text(morv::String(literals[(arg / 3) % literals.size()]), span(op)));
    }
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  // Goes up with each span made, so no two input tokens share an index.
  std::uint32_t next_index_ = 1;
  std::vector<Frame> frames_;
};

}  // namespace

TokenStream generate_tokens(std::span<const std::uint8_t> data) { return Generator(data).run(); }

namespace {

// The sets searched have at most 63 characters, so a position fits in a byte.
std::uint8_t index_in(std::string_view set, char c, std::uint8_t otherwise) {
  const std::size_t at = set.find(c);
  return at == std::string_view::npos ? otherwise : static_cast<std::uint8_t>(at);
}

template <std::size_t N>
std::optional<std::uint8_t> index_in(const std::array<std::string_view, N>& table,
                                     std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == text) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

// The reverse of `name`: `foo` becomes 3, 0, 2, 5, 14, 14. The 0 is the argument byte, which
// `step` reads for every op, and the 2 is the length less one. Names are cut to twelve characters,
// and a character outside the set turns into `a`.
void encode_name(std::vector<std::uint8_t>& out, std::string_view text) {
  out.push_back(op_name);
  out.push_back(0);
  const std::size_t length = std::min<std::size_t>(text.size(), 12);
  out.push_back(static_cast<std::uint8_t>(length - 1));
  for (std::size_t i = 0; i < length; ++i) {
    out.push_back(i == 0 ? index_in(name_start, text[i], 0) : index_in(name_continue, text[i], 0));
  }
}

}  // namespace

std::vector<std::uint8_t> generator_seed(const TokenStream& stream) {
  std::vector<std::uint8_t> out;
  struct Level {
    const TokenStream* stream;
    std::size_t next;
  };
  std::vector<Level> stack{{&stream, 0}};
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.stream->size()) {
      stack.pop_back();
      // The root has no closing step; the stack is empty once it is popped.
      if (!stack.empty()) out.insert(out.end(), {op_close, 0});
      continue;
    }
    const tokens::TokenTree& tree = (*level.stream)[level.next++];
    if (const Group* group = tree.group()) {
      out.insert(out.end(), {op_open, static_cast<std::uint8_t>(group->delimiter())});
      stack.push_back({&group->stream(), 0});
    } else if (const Ident* ident = tree.ident()) {
      if (auto word = index_in(words, ident->text())) {
        out.insert(out.end(), {op_word, *word});
      } else {
        encode_name(out, ident->text());
      }
    } else if (const Punct* punct = tree.punct()) {
      // The spacing is kept, so a lifetime needs no op of its own here: its joint `'` and its name
      // are written as two steps.
      out.push_back(static_cast<std::uint8_t>(
          op_punct | (punct->spacing() == Spacing::Joint ? joint_bit : 0)));
      out.push_back(index_in(puncts, punct->ch(), 0));
    } else if (const Literal* literal = tree.literal()) {
      if (auto known = index_in(literals, literal->text())) {
        out.insert(out.end(), {op_literal, *known});
      } else if (literal->text().size() <= 3 &&
                 std::string(literal->text()).find_first_not_of("0123456789") == std::string::npos) {
        // Three digits at most, so the conversion cannot overflow. 200 fits the argument byte and
        // is kept, while 300 does not and becomes `0`.
        const int value = std::stoi(std::string(literal->text()));
        if (value < 256) {
          out.insert(out.end(), {op_small_integer, static_cast<std::uint8_t>(value)});
        } else {
          out.insert(out.end(), {op_literal, 0});
        }
      } else {
        // The nearest literal the generator knows: a format string or a number.
        out.insert(out.end(),
                   {op_literal, literal->text()[0] == '"' ? std::uint8_t{16} : std::uint8_t{0}});
      }
    }
  }
  return out;
}

}  // namespace morv::fuzz
