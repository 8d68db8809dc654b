/*
 * Writes a token stream as text by walking its nested groups with a stack of its own instead of
 * recursion, so deep nesting does not use up the call stack. Meeting a group writes its opening
 * line and pushes a level; a level that runs out of tokens writes the closing line and is popped.
 * The other tokens give one line apiece, and both kinds of line go through `append_line`, which
 * fixes the column order.
 */
#include "tokens/dump.hpp"

#include <cstddef>

namespace morv::tokens {
namespace {

const char* delimiter_text(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "(";
    case Delimiter::Bracket:
      return "[";
    case Delimiter::Brace:
      return "{";
    case Delimiter::None:
      return "none";
  }
  return "none";
}

void append_line(String& out, Str kind, Str text,
                 Str spacing, Span span) {
  out += kind;
  out += '\t';
  out += text;
  out += '\t';
  out += spacing;
  out += '\t';
  if (span.is_call_site()) {
    out += "call-site";
  } else if (span.line() == 0) {
    out += '#';
    out += decimal(span.index());
  } else {
    out += decimal(span.line());
    out += ':';
    out += decimal(span.column());
  }
  out += '\n';
}

}  // namespace

String dump(const TokenStream& stream) {
  struct Level {
    const TokenStream* stream;
    std::size_t next;
    const Group* group;  // null for the outermost stream
  };
  String out;
  Vec<Level> stack{{&stream, 0, nullptr}};
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.stream->size()) {
      if (level.group != nullptr) {
        append_line(out, "close", delimiter_text(level.group->delimiter()), "-",
                    level.group->span());
      }
      stack.pop_back();
      continue;
    }
    // `next` moves on before a group is pushed, because `push_back` may reallocate the stack and
    // leave `level` dangling. It also makes the parent resume behind the group once that is
    // popped.
    const TokenTree& tree = (*level.stream)[level.next++];
    if (const Group* group = tree.group()) {
      append_line(out, "open", delimiter_text(group->delimiter()), "-", group->span());
      stack.push_back(Level{&group->stream(), 0, group});
    } else if (const Ident* ident = tree.ident()) {
      append_line(out, "ident", ident->text(), "-", ident->span());
    } else if (const Punct* punct = tree.punct()) {
      const char ch = punct->ch();
      append_line(out, "punct", Str(&ch, 1),
                  punct->spacing() == Spacing::Joint ? "joint" : "alone", punct->span());
    } else if (const Literal* literal = tree.literal()) {
      append_line(out, "literal", literal->text(), "-", literal->span());
    }
  }
  return out;
}

}  // namespace morv::tokens
