/*
 * Flattens a token stream into records by walking it with a stack of frames, each a stream and the
 * index of its next token. Writer collects the bytes and gives them up once, at the end, through
 * `take`. One flag tells the two public functions apart: for input, spans carry an origin byte and
 * string values go as source text; for output, spans are bare indices and string values go as
 * values.
 */
#include "tokens/wire.hpp"

#include <cstring>

#include "support/text.hpp"

namespace morv::tokens {

namespace {

// Writes into a buffer kept larger than what it holds, so that a record costs a few stores
// rather than a capacity check per byte.
class Writer {
 public:
  explicit Writer(bool with_span_origin) : with_span_origin_(with_span_origin) {
    out_.resize(4096);
  }

  // A record's tag and span.
  void head(std::uint8_t tag, Span s) {
    // Six bytes cover a head with or without the origin byte; when it is left out, the next write
    // starts on the spare one.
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
    if (!s.empty()) std::memcpy(p + 4, s.data(), s.size());
    used_ += 4 + s.size();
  }

  Vec<std::uint8_t> take() && {
    // Drops the filler past the written part. The writer is spent afterwards, hence the call on an
    // rvalue.
    out_.resize(used_);
    return morv::move(out_);
  }

 private:
  static void put_u32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::uint8_t* room(std::size_t n) {
    // May move the buffer, so a pointer from an earlier call must not be used after this one.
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
  // Frames hold pointers to the streams themselves, which must not change during the walk.
  Vec<Frame> stack{{&stream, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.stream->size()) {
      stack.pop_back();
      if (!stack.empty()) w.byte(wire_tag::close);
      continue;
    }
    const TokenTree& tree = (*frame.stream)[frame.next++];
    switch (tree.kind()) {
      case TokenKind::Group: {
        const Group& group = *tree.group();
        w.head(wire_tag::open, group.span());
        w.byte(static_cast<std::uint8_t>(group.delimiter()));
        // `frame` may dangle once the stack grows.
        stack.push_back({&group.stream(), 0});
        break;
      }
      case TokenKind::Ident: {
        const Ident& ident = *tree.ident();
        // In input, `U` at index 2 with a source position becomes 'I', 2 0 0 0, 1, 1 0 0 0, 'U':
        // 11 bytes.
        w.head(wire_tag::ident, ident.span());
        w.text(ident.text());
        break;
      }
      case TokenKind::Punct: {
        const Punct& punct = *tree.punct();
        w.head(wire_tag::punct, punct.span());
        w.byte(static_cast<std::uint8_t>(punct.ch()));
        w.byte(punct.spacing() == Spacing::Joint ? 1 : 0);
        break;
      }
      case TokenKind::Literal: {
        const Literal& literal = *tree.literal();
        if (literal.is_string_value() && !input) {
          w.head(wire_tag::string_value, literal.span());
          w.text(literal.string_value());
        } else {
          w.head(wire_tag::literal, literal.span());
          w.text(literal.text());
        }
        break;
      }
    }
  }
  return morv::move(w).take();
}

}  // namespace

Vec<std::uint8_t> encode_input(const TokenStream& stream) { return encode(stream, true); }

Vec<std::uint8_t> encode_output(const TokenStream& stream) {
  return encode(stream, false);
}

}  // namespace morv::tokens
