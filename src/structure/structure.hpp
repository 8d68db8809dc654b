#pragma once

// The structure view of a type definition: its variants in declaration order (a struct counts
// as one variant carrying the struct's name, attributes and fields), each with a binding per
// field, and the generators built on it: variant patterns, the per-variant match and the
// wrapped implementation.

#include <cstddef>

#include "support/text.hpp"
#include "syntax/ast.hpp"
#include "tokens/token_stream.hpp"

namespace morv::structure {

using tokens::Ident;
using tokens::TokenStream;

struct FieldBinding {
  const syntax::Field* field;
  Ident binding_name;  // `__binding_<i>`, call-site span

  TokenStream to_tokens() const;
};

struct VariantView {
  const Vec<syntax::Attribute>* attrs;
  const Ident* name;  // the variant's name; for a struct, the type's name
  const syntax::Fields* fields;
  bool is_struct;
  Vec<FieldBinding> bindings;
};

// Refers to the type definition it was built from, which must outlive it.
struct Structure {
  const syntax::TypeDefinition* definition;
  Vec<VariantView> variants;
};

// The view of a struct or an enum. A union aborts the expansion (morv::Abort).
Structure build_structure(const syntax::TypeDefinition& definition);

// `Type :: Variant { field : ref __binding_0 , ... }`, `Type ( ref __binding_0 , ... )` or the
// bare path for unit fields.
TokenStream variant_pattern(const Structure& s, const VariantView& v);

// Makes the body of one variant's match arm.
using ArmBody = TokenStream (*)(const VariantView&);

// For every variant in declaration order, `<pattern> => { <body> }`; the body maker is called
// once per variant, after its pattern is built.
TokenStream each_variant(const Structure& s, ArmBody body);

// The wrapper constant around `impl <generics> <trait path> for <type> <generics> <where> { body }`.
TokenStream wrapped_implementation(const Structure& s, const TokenStream& trait_path,
                                   const TokenStream& body);

// "_DERIVE_", the printed trait path, "_FOR_" and the type's name, made into one identifier.
String wrapper_constant_name(const TokenStream& trait_path, const Ident& type_name);

TokenStream impl_generics(const syntax::Generics& generics);
TokenStream type_generics(const syntax::Generics& generics);
TokenStream where_clause(const syntax::Generics& generics);

}  // namespace morv::structure
