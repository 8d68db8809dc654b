#pragma once

#include <cstdint>

#include "support/optional.hpp"
#include "syntax/ast.hpp"

namespace morv::syntax {

// Reads an attribute as a meta item; nothing when it has any other shape. Invisible groups are
// looked through.
Optional<MetaItem> read_meta_item(const Attribute& attr);

// Classifies one literal token the way Rust's literal grammar does.
Lit::Kind classify_literal(const Literal& literal);

// The value of an integer literal (Lit::Kind::Int): base from the `0x`/`0o`/`0b` prefix,
// underscores skipped, reading stops at the first character that is no digit of the base.
std::uint64_t integer_literal_value(const Lit& lit);

// Nodes printed back as the tokens they were read from.
TokenStream to_tokens(const MetaItem& item);
TokenStream to_tokens(const NestedItem& item);
TokenStream to_tokens(const Lit& lit);

// The span of the first top-level token tree of the node's tokens that has a real source
// position (a group counting as one tree), else the call site.
Span node_span(const TokenStream& tokens);
Span node_span(const MetaItem& item);
Span node_span(const NestedItem& item);
Span node_span(const Lit& lit);

}  // namespace morv::syntax
