/*
 * Prints a token stream in two stages. Each stream is first flattened into a list of `Item`s, in
 * which `Joint` punctuation has become whole operators, and a walk over those lists then feeds
 * words, breaks and nested boxes to a `Layout`. The layout holds text back until it knows whether
 * a box or the run after a break fits on the line, and only then writes blanks or line ends. The
 * order of calls matters: each `begin` needs its `end`, and `finish` comes last, since it settles
 * what is still waiting. Each call of `to_string` has a `Layout` of its own, so no state passes
 * between calls.
 */
#include "tokens/printer.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace morv::tokens {
namespace {

// --- The layout engine ------------------------------------------------------------------
//
// rustc prints token streams through its pretty printer, an Oppen-style engine: text, breaks
// (a blank that becomes a line end when what follows does not fit) and boxes that decide how
// their breaks go. Reproducing the engine step for step is what makes the line ends agree.

constexpr std::ptrdiff_t kMargin = 78;
// A line gets at least this much room however deep its indent, so deeply nested text may run past
// `kMargin`.
constexpr std::ptrdiff_t kMinSpace = 60;
// Stands for "too wide to fit": `space_` starts at 78 and is reset to at most that, so this size
// exceeds it every time.
constexpr std::ptrdiff_t kSizeInfinity = 0xFFFF;

// Works in two halves. The scanning half queues entries in `buffer_` and works out their sizes;
// the printing half takes entries whose size is known from the front and writes them. A negative
// size means "not known yet", and the index of each such entry is in `scan_stack_`, in buffer
// order.
class Layout {
 public:
  void word(Str text) {
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    // With no size pending, everything queued has been printed already, so the text can go
    // straight out without overtaking anything.
    if (scan_stack_.empty()) {
      print_string(text);
      return;
    }
    push(Entry{Entry::Kind::Text, String(text), 0, 0, false, length});
    right_total_ += length;
    check_stream();
  }

  void space() { scan_break(1, 0); }
  void break_offset(std::ptrdiff_t blank, std::ptrdiff_t offset) { scan_break(blank, offset); }

  // A box whose breaks all break together (consistent) or each only when needed.
  void begin(std::ptrdiff_t indent, bool consistent) {
    // The totals restart at 1, not 0: a pending entry stores `-right_total_`, and a stored 0 would
    // look like a known size to `advance_left`.
    if (scan_stack_.empty()) {
      left_total_ = 1;
      right_total_ = 1;
      clear();
    }
    scan_stack_.push_back(
        push(Entry{Entry::Kind::Begin, {}, 0, indent, consistent, -right_total_}));
  }

  void end() {
    // Nothing is pending, so the matching box has already been printed and can be closed at once.
    // Otherwise the end is queued, so that `check_stack` can pair it with its `Begin`.
    if (scan_stack_.empty()) {
      print_end();
      return;
    }
    scan_stack_.push_back(push(Entry{Entry::Kind::End, {}, 0, 0, false, -1}));
  }

  // Settles the last break and the closed boxes, then prints the rest. A box still open would keep
  // its negative size and stop `advance_left` there, losing the text behind it. Blanks still
  // pending at the end are not written.
  String finish() {
    if (!scan_stack_.empty()) {
      check_stack(0);
      advance_left();
    }
    return morv::move(out_);
  }

 private:
  struct Entry {
    enum class Kind : std::uint8_t { Text, Break, Begin, End };
    Kind kind;
    String text;
    std::ptrdiff_t blank;   // a break's width when it does not break
    std::ptrdiff_t offset;  // a break's indent change, or a box's indent
    bool consistent;
    // The width of a text; for a break, its blank plus what follows up to the next break of the
    // same box or the box's end; for a box, all of its content. Negative while pending.
    std::ptrdiff_t size;
  };

  struct Frame {
    bool fits;
    bool consistent;
    std::ptrdiff_t indent;
  };

  // The buffer is addressed by absolute indices that stay valid while entries leave its front.
  std::size_t push(Entry entry) {
    buffer_.push_back(morv::move(entry));
    return first_index_ + buffer_.size() - 1;
  }
  // `index` must not be below `first_index_`: entries before it have left the buffer.
  Entry& at(std::size_t index) { return buffer_[index - first_index_]; }
  void clear() {
    first_index_ += buffer_.size();
    buffer_.clear();
  }

  void scan_break(std::ptrdiff_t blank, std::ptrdiff_t offset) {
    if (scan_stack_.empty()) {
      left_total_ = 1;
      right_total_ = 1;
      clear();
    } else {
      // A new break ends the run of the one before it in the same box, so that one's size can be
      // settled now.
      check_stack(0);
    }
    scan_stack_.push_back(push(Entry{Entry::Kind::Break, {}, blank, offset, false, -right_total_}));
    right_total_ += blank;
  }

  // Once the queued text is wider than the rest of the line, the entry at the front cannot fit,
  // whatever comes later. If its size is still pending it is set to `kSizeInfinity`, which lets
  // printing go on without waiting for the box to close.
  void check_stream() {
    while (right_total_ - left_total_ > space_) {
      if (!scan_stack_.empty() && scan_stack_.front() == first_index_) {
        scan_stack_.pop_front();
        buffer_.front().size = kSizeInfinity;
      }
      advance_left();
      // A word longer than the line leaves `space_` negative: 100 characters on a fresh line give
      // -22. With the buffer drained both totals are equal, and 0 > -22 would keep the loop
      // running for ever.
      if (buffer_.empty()) break;
    }
  }

  // Stops at the first pending entry, because how it prints, and so where everything after it
  // lands, depends on its size.
  void advance_left() {
    while (!buffer_.empty() && buffer_.front().size >= 0) {
      Entry left = morv::move(buffer_.front());
      buffer_.pop_front();
      ++first_index_;
      switch (left.kind) {
        case Entry::Kind::Text:
          left_total_ += static_cast<std::ptrdiff_t>(left.text.size());
          print_string(left.text);
          break;
        case Entry::Kind::Break:
          left_total_ += left.blank;
          print_break(left.blank, left.offset, left.size);
          break;
        case Entry::Kind::Begin:
          print_begin(left.offset, left.consistent, left.size);
          break;
        case Entry::Kind::End:
          print_end();
          break;
      }
    }
  }

  // Settles sizes from the newest pending entry back, `depth` counting closed boxes whose `Begin`
  // is still to come. It stops at the `Begin` of an open box or after one break at depth 0;
  // earlier breaks there were settled when the next one arrived. For `{ a }` the outer `Begin`
  // stores -1 and `right_total_` ends at 6, giving 5, the full width.
  void check_stack(std::size_t depth) {
    while (!scan_stack_.empty()) {
      const std::size_t index = scan_stack_.back();
      Entry& entry = at(index);
      if (entry.kind == Entry::Kind::Begin) {
        if (depth == 0) break;
        scan_stack_.pop_back();
        entry.size += right_total_;
        --depth;
      } else if (entry.kind == Entry::Kind::End) {
        scan_stack_.pop_back();
        // An end has no width; any value that is not negative lets `advance_left` pass it.
        entry.size = 1;
        ++depth;
      } else {
        scan_stack_.pop_back();
        entry.size += right_total_;
        if (depth == 0) break;
      }
    }
  }

  // Outside every box, breaks act as in an inconsistent box that does not fit: each is decided by
  // its own size.
  Frame top() const { return print_stack_.empty() ? Frame{false, false, 0} : print_stack_.back(); }

  void print_begin(std::ptrdiff_t offset, bool consistent, std::ptrdiff_t size) {
    if (size > space_) {
      print_stack_.push_back(Frame{false, consistent, indent_});
      indent_ += offset;
    } else {
      // The whole box fits on this line, so its breaks all stay blanks. The indent is left alone,
      // and `print_end` therefore has nothing to restore.
      print_stack_.push_back(Frame{true, false, 0});
    }
  }

  void print_end() {
    if (print_stack_.empty()) return;
    const Frame frame = print_stack_.back();
    print_stack_.pop_back();
    if (!frame.fits) indent_ = frame.indent;
  }

  void print_break(std::ptrdiff_t blank, std::ptrdiff_t offset, std::ptrdiff_t size) {
    const Frame frame = top();
    // In a consistent box that does not fit, a break becomes a line end even when the text after
    // it would fit.
    const bool fits = frame.fits || (!frame.consistent && size <= space_);
    if (fits) {
      pending_indentation_ += blank;
      space_ -= blank;
    } else {
      out_ += '\n';
      const std::ptrdiff_t indent = indent_ + offset;
      // Assigned, not added: blanks still pending from before the line end are dropped, so they
      // leave no trailing space.
      pending_indentation_ = indent;
      // At indent 8 the line has 70 columns left; at indent 40 it has 60 rather than 38, and may
      // reach column 100.
      space_ = std::max(kMargin - indent, kMinSpace);
    }
  }

  void print_string(Str text) {
    for (int i = 0; i < pending_indentation_; ++i) out_.push_back(' ');
    pending_indentation_ = 0;
    out_ += text;
    space_ -= static_cast<std::ptrdiff_t>(text.size());
  }

  String out_;
  // Columns left on the current line, pending blanks already taken off; negative after a word that
  // is too long.
  std::ptrdiff_t space_ = kMargin;
  std::deque<Entry> buffer_;
  std::size_t first_index_ = 0;
  // Widths of the text and blanks that have left the buffer and that have entered it; the
  // difference is the width still queued.
  std::ptrdiff_t left_total_ = 0;
  std::ptrdiff_t right_total_ = 0;
  std::deque<std::size_t> scan_stack_;
  Vec<Frame> print_stack_;
  std::ptrdiff_t indent_ = 0;
  // Blanks owed before the next text, written by `print_string` only when that text comes.
  std::ptrdiff_t pending_indentation_ = 0;
};

// --- rustc's view of the tokens -----------------------------------------------------------
//
// Handing token trees to rustc glues `Joint` punctuation into its multi-character operators
// (`::`, `..=`, `'a`), splits a negative number into `-` and the number, and gives words,
// literals and groups `Alone` spacing; the blanks printed depend on that view.

enum class PrintSpacing : std::uint8_t { Alone, Joint, JointHidden };

enum class Class : std::uint8_t {
  Punct,  // an operator other than the ones below
  Dot,    // a single `.`
  Dollar,
  Pound,
  Bang,       // a single `!`
  Separator,  // `,` or `;`
  Ident,
  Lifetime,
  Literal,
  Group,
};

struct Item {
  Class cls;
  PrintSpacing spacing;
  String text;
  // A word that is not a keyword, so that it joins a `(` or `!` after it, as in `f(x)` and
  // `vec!`; `fn`, `Self` and `pub` join a `(` too.
  bool tight_call = false;
  bool tight_bang = false;
  // Set only for `Class::Group`. Points into the stream being printed, which must outlive the
  // item.
  const Group* group = nullptr;
};

bool is_punct_class(Class cls) {
  return cls == Class::Punct || cls == Class::Dot || cls == Class::Dollar || cls == Class::Pound ||
         cls == Class::Bang || cls == Class::Separator;
}

Class punct_class(Str text) {
  if (text == ".") return Class::Dot;
  if (text == "$") return Class::Dollar;
  if (text == "#") return Class::Pound;
  if (text == "!") return Class::Bang;
  if (text == "," || text == ";") return Class::Separator;
  return Class::Punct;
}

// The operator that `first` followed by `second` makes, or nothing.
bool glues(Str first, char second) {
  // Longer operators grow one character at a time: `<<=` is `<` with `<`, then `<<` with `=`. `||`
  // is not in this list, so a `=` after it stays a separate item.
  static constexpr Str kCompoundAssign[] = {"+", "-", "*", "/",  "%",
                                                         "^", "&", "|", "<<", ">>"};
  if (second == '=') {
    if (first == "=" || first == "<" || first == ">" || first == "!" || first == "..") {
      return true;
    }
    for (Str op : kCompoundAssign) {
      if (op == first) return true;
    }
    return false;
  }
  if (first.size() == 1 && first[0] == second) {
    return second == '<' || second == '>' || second == '&' || second == '|' || second == '.' ||
           second == ':';
  }
  return (first == "=" && second == '>') || (first == "<" && second == '-') ||
         (first == "-" && second == '>') || (first == ".." && second == '.');
}

// Keywords, reserved words and `_` (as of the 2021 edition): a parenthesis or `!` after
// them is spaced off, as in `if (a)` and `if !a`.
bool is_reserved_word(Str word) {
  static constexpr Str kWords[] = {
      "_",        "abstract", "as",     "async",    "await", "become", "box",    "break",  "const",
      "continue", "crate",    "do",     "dyn",      "else",  "enum",   "extern", "false",  "final",
      "fn",       "for",      "if",     "impl",     "in",    "let",    "loop",   "macro",  "match",
      "mod",      "move",     "mut",    "override", "priv",  "pub",    "ref",    "return", "self",
      "Self",     "static",   "struct", "super",    "trait", "true",   "try",    "type",   "typeof",
      "unsafe",   "unsized",  "use",    "virtual",  "where", "while",  "yield"};
  for (Str w : kWords) {
    if (w == word) return true;
  }
  return false;
}

bool is_negative_number(Str text) {
  return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

// Merges `item` into the last one if that is punctuation not spaced `Alone` and the two form an
// operator or a lifetime. The merged item takes the spacing of its newest part, so a chain goes on
// only while each character is `Joint`.
void push_glued(Vec<Item>& items, Item item) {
  if (!items.empty()) {
    Item& last = items.back();
    if (is_punct_class(last.cls) && last.spacing != PrintSpacing::Alone) {
      if (is_punct_class(item.cls) && item.text.size() == 1 && glues(last.text, item.text[0])) {
        last.text += item.text;
        // The class can change as the text grows: `.` is a `Dot` and hugs the name after it, while
        // `..` is a plain `Punct`, so `a..b` prints as `a .. b`.
        last.cls = punct_class(last.text);
        last.spacing = item.spacing;
        return;
      }
      if (last.text == "'" && item.cls == Class::Ident) {
        last.text += item.text;
        last.cls = Class::Lifetime;
        last.spacing = item.spacing;
        return;
      }
    }
  }
  items.push_back(morv::move(item));
}

Vec<Item> view_of(const TokenStream& stream) {
  Vec<Item> items;
  items.reserve(stream.size());
  for (const TokenTree& tree : stream) {
    if (const Punct* punct = tree.punct()) {
      const char ch = punct->ch();
      const String text(&ch, 1);
      push_glued(items, Item{punct_class(text),
                             punct->spacing() == Spacing::Joint ? PrintSpacing::Joint
                                                                : PrintSpacing::Alone,
                             text});
    } else if (const Ident* ident = tree.ident()) {
      Item item{Class::Ident, PrintSpacing::Alone, ident->text()};
      item.tight_bang = ident->is_raw() || !is_reserved_word(ident->text());
      item.tight_call = item.tight_bang || ident->text() == "fn" || ident->text() == "Self" ||
                        ident->text() == "pub";
      push_glued(items, morv::move(item));
    } else if (const Literal* literal = tree.literal()) {
      if (is_negative_number(literal->text())) {
        // `-5` becomes `-` and `5`. Any spacing but `Alone` keeps `after_item` from putting a
        // blank between them.
        push_glued(items, Item{Class::Punct, PrintSpacing::JointHidden, "-"});
        push_glued(items, Item{Class::Literal, PrintSpacing::Alone, String(literal->text().substr(1))});
      } else {
        push_glued(items, Item{Class::Literal, PrintSpacing::Alone, literal->text()});
      }
    } else if (const Group* group = tree.group()) {
      Item item{Class::Group, PrintSpacing::Alone, String()};
      item.group = group;
      items.push_back(morv::move(item));
    }
  }
  return items;
}

// Asked only when `first` is spaced `Alone`; other spacing has already ruled out a blank. What no
// rule here covers gets one, so `vec![1]` prints as `vec! [1]`.
bool space_between(const Item& first, const Item& second) {
  if (first.cls == Class::Dot && !is_punct_class(second.cls)) return false;
  if (first.cls == Class::Dollar && second.cls == Class::Ident) return false;
  if (!is_punct_class(first.cls) && (second.cls == Class::Separator || second.cls == Class::Dot)) {
    return false;
  }
  if (first.cls == Class::Ident && first.tight_call && second.cls == Class::Group &&
      second.group->delimiter() == Delimiter::Parenthesis) {
    return false;
  }
  if (first.cls == Class::Ident && first.tight_bang && second.cls == Class::Bang) return false;
  if (first.cls == Class::Pound && second.cls == Class::Group &&
      second.group->delimiter() == Delimiter::Bracket) {
    return false;
  }
  return true;
}

Str open_text(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "(";
    case Delimiter::Bracket:
      return "[";
    case Delimiter::Brace:
      return "{";
    case Delimiter::None:
      return "";
  }
  return "";
}

Str close_text(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return ")";
    case Delimiter::Bracket:
      return "]";
    case Delimiter::Brace:
      return "}";
    case Delimiter::None:
      return "";
  }
  return "";
}

constexpr std::ptrdiff_t kIndentUnit = 4;

// Walks the trees with an explicit stack, so that deep nesting cannot exhaust the call stack.
void print_stream(Layout& layout, const TokenStream& stream) {
  struct Level {
    Vec<Item> items;
    std::size_t next;
    const Group* group;  // null for the outermost stream
  };
  Vec<Level> stack;
  stack.push_back(Level{view_of(stream), 0, nullptr});
  const auto after_item = [&layout](const Level& level, std::size_t i) {
    // The last item of a level gets no blank here; the space before a closing brace comes from the
    // code that closes the group.
    if (i + 1 < level.items.size() && level.items[i].spacing == PrintSpacing::Alone &&
        space_between(level.items[i], level.items[i + 1])) {
      layout.space();
    }
  };
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.items.size()) {
      const Group* group = level.group;
      const bool empty = level.items.empty();
      stack.pop_back();
      if (group == nullptr) continue;
      layout.end();
      if (group->delimiter() == Delimiter::Brace) {
        // The offset cancels the box's own indent, so when the box breaks, `}` lines up with the
        // line that opened it. An empty group has no break at all and prints as `{}`.
        if (!empty) layout.break_offset(1, -kIndentUnit);
        layout.word("}");
        layout.end();
      } else {
        layout.word(close_text(group->delimiter()));
      }
      // `next` was moved past the group before its level was pushed, so `next - 1` is the group
      // itself, and the blank after it is decided only now.
      after_item(stack.back(), stack.back().next - 1);
      continue;
    }
    const std::size_t i = level.next++;
    const Item& item = level.items[i];
    if (item.cls != Class::Group) {
      layout.word(item.text);
      after_item(level, i);
      continue;
    }
    const Group* group = item.group;
    if (group->delimiter() == Delimiter::Brace) {
      // Being consistent, this box either stays on one line as `{ a }` or breaks after `{` and
      // before `}` together.
      layout.begin(kIndentUnit, true);
      layout.word("{");
      if (!group->stream().empty()) layout.space();
    } else {
      layout.word(open_text(group->delimiter()));
    }
    // The content has an inconsistent box of its own, so its tokens fill each line and break only
    // where needed, even when the braces around them break.
    layout.begin(0, false);
    // Growing `stack` may move its levels, so `level` and `item` must not be used after this.
    // `group` points into the token stream and stays valid.
    stack.push_back(Level{view_of(group->stream()), 0, group});
  }
}

}  // namespace

String to_string(const TokenStream& stream) {
  Layout layout;
  print_stream(layout, stream);
  return layout.finish();
}

String to_string(const TokenTree& tree) {
  TokenStream stream;
  // Wrapped as a stream of one tree, so a single token goes through the same splitting and layout;
  // a group's copy shares its content.
  stream.push(tree);
  return to_string(stream);
}

}  // namespace morv::tokens
