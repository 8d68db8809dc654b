/*
 * Rebuilds a token stream from an input buffer in one pass, without recursion. decode_input reads
 * a tag, then the fields it calls for through Reader, whose reads return false when the bytes run
 * out or a value is out of range. An opening record pushes a frame, a closing one folds the top
 * frame into its parent, and other tokens join the top frame. An error ends the work at once, and
 * no partial stream is returned.
 */
#include "tokens/wire.hpp"

#include "support/text.hpp"

namespace morv::tokens {

namespace {

class Reader {
 public:
  explicit Reader(ByteView buffer) : buffer_(buffer) {}

  bool at_end() const { return pos_ == buffer_.size(); }
  std::size_t position() const { return pos_; }

  bool byte(std::uint8_t& out) {
    if (buffer_.size() - pos_ < 1) return false;
    out = buffer_[pos_++];
    return true;
  }
  bool u32(std::uint32_t& out) {
    if (buffer_.size() - pos_ < 4) return false;
    out = 0;
    // Widening before the shift matters: a plain byte would become an int, where 0x80 shifted by
    // 24 does not fit. Bytes 02 01 00 00 give 0x0102.
    for (int i = 0; i < 4; ++i) out |= static_cast<std::uint32_t>(buffer_[pos_++]) << (8 * i);
    return true;
  }
  bool text(String& out) {
    std::uint32_t length = 0;
    if (!u32(length) || buffer_.size() - pos_ < length) return false;
    out = String(reinterpret_cast<const char*>(buffer_.data() + pos_), length);
    pos_ += length;
    return true;
  }
  bool span(Span& out) {
    std::uint32_t index = 0;
    std::uint8_t origin = 0;
    if (!u32(index) || !byte(origin) || origin > 2) return false;
    if (origin == 2) positions_unknown_ = true;
    // Index 0 is the call site whatever the origin byte says; elsewhere origins 1 and 2 both count
    // as having a position.
    out = index == 0 ? Span::call_site() : Span::at(index, origin != 0);
    return true;
  }
  bool positions_unknown() const { return positions_unknown_; }

 private:
  ByteView buffer_;
  std::size_t pos_ = 0;
  bool positions_unknown_ = false;
};

WireError malformed(Str what, std::size_t position) {
  return WireError{"malformed token buffer: " + String(what) + " at byte " +
                   decimal(position)};
}

}  // namespace

Result<TokenStream, WireError> decode_input(ByteView buffer,
                                            bool* positions_unknown) {
  struct Frame {
    Delimiter delimiter;
    Span span;
    TokenStream stream;
  };
  // The bottom frame is the whole stream; its delimiter and span are unused.
  Vec<Frame> stack;
  stack.push_back({Delimiter::None, Span::call_site(), TokenStream()});
  Reader r(buffer);
  while (!r.at_end()) {
    const std::size_t start = r.position();
    std::uint8_t tag = 0;
    // The result can be ignored, as at_end() was just false and one byte is left.
    r.byte(tag);
    Span span;
    switch (tag) {
      case wire_tag::ident:
      case wire_tag::literal: {
        String text;
        if (!r.span(span) || !r.text(text)) return malformed("truncated or bad token", start);
        if (text.empty()) return malformed("empty token text", start);
        if (tag == wire_tag::ident) {
          stack.back().stream.push(Ident(morv::move(text), span));
        } else {
          stack.back().stream.push(Literal::from_text(morv::move(text), span));
        }
        break;
      }
      case wire_tag::punct: {
        std::uint8_t ch = 0;
        std::uint8_t spacing = 0;
        if (!r.span(span) || !r.byte(ch) || !r.byte(spacing) || spacing > 1) {
          return malformed("truncated or bad punctuation", start);
        }
        // Refuses control characters, space, DEL and bytes from 0x80 up.
        if (ch <= ' ' || ch >= 0x7f) return malformed("punctuation that is not ASCII", start);
        stack.back().stream.push(
            Punct(static_cast<char>(ch), spacing == 1 ? Spacing::Joint : Spacing::Alone, span));
        break;
      }
      case wire_tag::open: {
        std::uint8_t delimiter = 0;
        if (!r.span(span) || !r.byte(delimiter) ||
            delimiter > static_cast<std::uint8_t>(Delimiter::None)) {
          return malformed("truncated or bad group", start);
        }
        stack.push_back({static_cast<Delimiter>(delimiter), span, TokenStream()});
        break;
      }
      case wire_tag::close: {
        // The bottom frame must stay, since tokens are pushed into the stack's last stream and the
        // result is taken from it.
        if (stack.size() == 1) return malformed("a group closes that never opened", start);
        Frame inner = morv::move(stack.back());
        stack.pop_back();
        stack.back().stream.push(Group(inner.delimiter, morv::move(inner.stream), inner.span));
        break;
      }
      default:
        return malformed("unknown record", start);
    }
  }
  // Each opening record adds a frame and each closing one removes it, so a lone '(' record ends
  // here with two.
  if (stack.size() != 1) return malformed("a group is not closed", r.position());
  // Written only on success; a malformed buffer leaves the caller's flag as it was.
  if (positions_unknown != nullptr) *positions_unknown = r.positions_unknown();
  return morv::move(stack.back().stream);
}

}  // namespace morv::tokens
