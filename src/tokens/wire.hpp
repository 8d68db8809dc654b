#pragma once

// The buffer in which token streams cross between the Rust bridge and the core.
//
// A stream is a sequence of records in depth-first order; numbers are little-endian.
//
//   'I' span text     identifier or keyword; a raw identifier keeps its `r#`
//   'P' span ch sp    punctuation: one ASCII byte, then 0 for Alone or 1 for Joint
//   'L' span text     literal, as written
//   'S' span text     string literal made from a value (output only): the text is the value
//   '(' span delim    a group opens: 0 parenthesis, 1 brace, 2 bracket, 3 none
//   ')'               the innermost open group closes
//
// `text` is a u32 byte length and that many bytes of UTF-8. `span` is a u32 index into the
// bridge's span table (0 is the call site); in the input buffer it is followed by one byte: 1
// when the span has a real source position, 0 when it has none, 2 when the bridge has not asked
// the compiler, which tells only at a price. The core looks at positions only for the node
// span of a compile error, within attributes; so the bridge marks the tokens within attributes
// 2 and every other token 1, and when an expansion ends in a compile error while some position
// was not looked up, the C ABI asks for them (morv_status_needs_source_positions) and the
// bridge calls again with those bytes filled in. The output carries no such byte: the bridge
// already knows its spans.

#include <cstddef>
#include <cstdint>

#include "support/text.hpp"
#include "support/bytes.hpp"
#include "support/result.hpp"
#include "tokens/token_stream.hpp"

namespace morv::tokens {

// The record tags.
namespace wire_tag {
inline constexpr std::uint8_t ident = 'I';
inline constexpr std::uint8_t punct = 'P';
inline constexpr std::uint8_t literal = 'L';
inline constexpr std::uint8_t string_value = 'S';
inline constexpr std::uint8_t open = '(';
inline constexpr std::uint8_t close = ')';
}  // namespace wire_tag

struct WireError {
  String message;
};

// The stream the bridge sent. Every malformation (truncation, an unknown record, unbalanced
// groups, a span index beyond u32, a bad delimiter or spacing) is an error, never a fault.
// Groups may nest to any depth: decoding keeps its open groups on the heap, and the parser is
// what refuses input nested too deeply, with the message the user should see. A span whose
// position was not looked up counts as having one; `*positions_unknown`, when given, tells
// whether any such span was met.
Result<TokenStream, WireError> decode_input(ByteView buffer,
                                            bool* positions_unknown = nullptr);

// The bridge's side of the input, for tests and tools that drive the core as rustc would.
// Spans keep their index and whether they have a source position; a string-valued literal
// goes as its text.
Vec<std::uint8_t> encode_input(const TokenStream& stream);

// The stream handed back to the bridge; a string-valued literal goes as its value ('S').
// Spans go as their index.
Vec<std::uint8_t> encode_output(const TokenStream& stream);

}  // namespace morv::tokens
