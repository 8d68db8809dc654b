/*
 * Turns token streams into a flat buffer of records and back. Encoding walks the stream depth
 * first and hands each field to Writer, which owns the growing buffer until `take` trims it and
 * gives it up. Decoding pulls fields through Reader and keeps one open stream per unclosed group,
 * pushing each finished group into its parent. decode_input reads what encode_input writes, not
 * what encode_output does: output spans lack the origin byte, and the decoder has no case for 'S'
 * records.
 */
#include "tokens/wire.hpp"

#include "support/text.hpp"

#include <cstring>

namespace morv::tokens {

namespace {

constexpr std::uint8_t tag_ident = 'I';
constexpr std::uint8_t tag_punct = 'P';
constexpr std::uint8_t tag_literal = 'L';
constexpr std::uint8_t tag_string_value = 'S';
constexpr std::uint8_t tag_open = '(';
constexpr std::uint8_t tag_close = ')';

// Writes into a buffer kept larger than what it holds, so that a record costs a few stores
// rather than a capacity check per byte.
class Writer {
 public:
  // `out_.size()` is the space open for writing and `used_` the part written; the rest is filler
  // until `take` cuts it off.
  explicit Writer(bool with_span_origin) : with_span_origin_(with_span_origin) {
    out_.resize(4096);
  }

  // A record's tag and span.
  void head(std::uint8_t tag, Span s) {
    std::uint8_t* p = room(6);
    p[0] = tag;
    put_u32(p + 1, s.index());
    used_ += 5;
    if (with_span_origin_) {
      p[5] = s.has_source_position() ? 1 : 0;
      ++used_;
    }
  }
  void byte(std::uint8_t b) {
    *room(1) = b;
    ++used_;
  }
  void text(Str s) {
    std::uint8_t* p = room(4 + s.size());
    put_u32(p, static_cast<std::uint32_t>(s.size()));
    // memcpy requires valid pointers even for zero bytes, so an empty text skips it.
    if (!s.empty()) std::memcpy(p + 4, s.data(), s.size());
    used_ += 4 + s.size();
  }

  Vec<std::uint8_t> take() && {
    out_.resize(used_);
    return morv::move(out_);
  }

 private:
  static void put_u32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::uint8_t* room(std::size_t n) {
    // Grows to double the size or to what is needed, whichever is larger: with 4096 bytes and 4000
    // used, 200 more give 8192, and 10000 more give 14000. The pointer returned is good only until
    // the next call, since a resize can move the buffer.
    if (out_.size() - used_ < n) out_.resize(2 * out_.size() > used_ + n ? 2 * out_.size() : used_ + n);
    return out_.data() + used_;
  }

  bool with_span_origin_;
  Vec<std::uint8_t> out_;
  std::size_t used_ = 0;
};

// Depth-first over the stream with an explicit stack, so that deep nesting costs heap, not
// stack.
Vec<std::uint8_t> encode(const TokenStream& stream, bool input) {
  Writer w(input);
  struct Frame {
    const TokenStream* stream;
    std::size_t next;
  };
  Vec<Frame> stack{{&stream, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.stream->size()) {
      stack.pop_back();
      // A finished stream ends its group, except at the bottom: the whole stream has no closing
      // record.
      if (!stack.empty()) w.byte(tag_close);
      continue;
    }
    // `next` moves on before a group is pushed, so that the parent resumes after the group instead
    // of entering it again.
    const TokenTree& tree = (*frame.stream)[frame.next++];
    switch (tree.kind()) {
      case TokenKind::Group: {
        const Group& group = *tree.group();
        w.head(tag_open, group.span());
        // The enum's numeric value is written as it stands, so its order is part of the format.
        w.byte(static_cast<std::uint8_t>(group.delimiter()));
        // `frame` may dangle once the stack grows.
        stack.push_back({&group.stream(), 0});
        break;
      }
      case TokenKind::Ident: {
        const Ident& ident = *tree.ident();
        w.head(tag_ident, ident.span());
        w.text(ident.text());
        break;
      }
      case TokenKind::Punct: {
        const Punct& punct = *tree.punct();
        w.head(tag_punct, punct.span());
        w.byte(static_cast<std::uint8_t>(punct.ch()));
        w.byte(punct.spacing() == Spacing::Joint ? 1 : 0);
        break;
      }
      case TokenKind::Literal: {
        const Literal& literal = *tree.literal();
        // Only output sends the value itself; in input the same literal goes as its source text
        // under 'L', which the decoder accepts.
        if (literal.is_string_value() && !input) {
          w.head(tag_string_value, literal.span());
          w.text(literal.string_value());
        } else {
          w.head(tag_literal, literal.span());
          w.text(literal.text());
        }
        break;
      }
    }
  }
  return morv::move(w).take();
}

// A cursor whose `pos_` never passes the end, so the size minus `pos_` cannot wrap. A read that
// fails may already have used up some bytes, so the caller has to give up rather than try another
// field.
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
    for (int i = 0; i < 4; ++i) out |= static_cast<std::uint32_t>(buffer_[pos_++]) << (8 * i);
    return true;
  }
  bool text(String& out) {
    std::uint32_t length = 0;
    // Comparing with the bytes left, rather than adding to `pos_`, keeps a huge length from
    // overflowing the test.
    if (!u32(length) || buffer_.size() - pos_ < length) return false;
    out = String(reinterpret_cast<const char*>(buffer_.data() + pos_), length);
    pos_ += length;
    return true;
  }
  bool span(Span& out) {
    std::uint32_t index = 0;
    std::uint8_t origin = 0;
    if (!u32(index) || !byte(origin) || origin > 2) return false;
    // Once set, the flag stays, so it speaks for the whole buffer. Such a span still gets `true`
    // below, as 2 is not 0.
    if (origin == 2) positions_unknown_ = true;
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

Vec<std::uint8_t> encode_input(const TokenStream& stream) { return encode(stream, true); }

Vec<std::uint8_t> encode_output(const TokenStream& stream) {
  return encode(stream, false);
}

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
    r.byte(tag);
    Span span;
    switch (tag) {
      case tag_ident:
      case tag_literal: {
        String text;
        if (!r.span(span) || !r.text(text)) return malformed("truncated or bad token", start);
        if (text.empty()) return malformed("empty token text", start);
        if (tag == tag_ident) {
          stack.back().stream.push(Ident(morv::move(text), span));
        } else {
          stack.back().stream.push(Literal::from_text(morv::move(text), span));
        }
        break;
      }
      case tag_punct: {
        std::uint8_t ch = 0;
        std::uint8_t spacing = 0;
        if (!r.span(span) || !r.byte(ch) || !r.byte(spacing) || spacing > 1) {
          return malformed("truncated or bad punctuation", start);
        }
        if (ch <= ' ' || ch >= 0x7f) return malformed("punctuation that is not ASCII", start);
        stack.back().stream.push(
            Punct(static_cast<char>(ch), spacing == 1 ? Spacing::Joint : Spacing::Alone, span));
        break;
      }
      case tag_open: {
        std::uint8_t delimiter = 0;
        // The check comes before the cast below and relies on None having the highest value in the
        // enum.
        if (!r.span(span) || !r.byte(delimiter) ||
            delimiter > static_cast<std::uint8_t>(Delimiter::None)) {
          return malformed("truncated or bad group", start);
        }
        stack.push_back({static_cast<Delimiter>(delimiter), span, TokenStream()});
        break;
      }
      case tag_close: {
        if (stack.size() == 1) return malformed("a group closes that never opened", start);
        // Moved out first, because popping destroys the frame whose tokens go into the parent.
        Frame inner = morv::move(stack.back());
        stack.pop_back();
        stack.back().stream.push(Group(inner.delimiter, morv::move(inner.stream), inner.span));
        break;
      }
      default:
        return malformed("unknown record", start);
    }
  }
  if (stack.size() != 1) return malformed("a group is not closed", r.position());
  if (positions_unknown != nullptr) *positions_unknown = r.positions_unknown();
  return morv::move(stack.back().stream);
}

}  // namespace morv::tokens
