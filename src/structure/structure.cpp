/*
 * Turns a parsed struct or enum into one uniform list of variants and generates match arms from
 * it. build_structure records pointers into the definition and pairs each field with a numbered
 * binding; variant_pattern writes a pattern that introduces those bindings, and each_variant joins
 * it to a body made by the caller. Pattern and body agree on variable names because both are given
 * the same VariantView.
 */
#include "structure/structure.hpp"

#include "quote/quote.hpp"
#include "support/abort.hpp"
#include "support/text.hpp"

namespace morv::structure {

using syntax::Fields;
using syntax::TypeDefinition;
using tokens::Delimiter;
using tokens::Group;
using tokens::Punct;
using tokens::Span;

namespace {

// Numbering restarts at zero for each call, so names are unique within one variant only: its
// second field gets `__binding_1`. The pointers refer to elements of `fields`, which must stay
// where they are.
Vec<FieldBinding> bindings_of(const Fields& fields) {
  Vec<FieldBinding> bindings;
  bindings.reserve(fields.fields.size());
  for (std::size_t i = 0; i < fields.fields.size(); ++i) {
    bindings.push_back({&fields.fields[i], Ident("__binding_" + decimal(i), Span::call_site())});
  }
  return bindings;
}

}  // namespace

TokenStream FieldBinding::to_tokens() const {
  TokenStream out;
  out.push(binding_name);
  return out;
}

Structure build_structure(const TypeDefinition& definition) {
  Structure s{&definition, {}};
  switch (definition.kind) {
    case TypeDefinition::Kind::Union:
      throw Abort{"Morv cannot be derived for a union: untagged unions are not handled"};
    case TypeDefinition::Kind::Struct:
      s.variants.push_back(
          {&definition.attrs, &definition.name, &definition.fields, true, bindings_of(definition.fields)});
      break;
    case TypeDefinition::Kind::Enum:
      s.variants.reserve(definition.variants.size());
      for (const syntax::Variant& variant : definition.variants) {
        s.variants.push_back(
            {&variant.attrs, &variant.name, &variant.fields, false, bindings_of(variant.fields)});
      }
      break;
  }
  return s;
}

TokenStream variant_pattern(const Structure& s, const VariantView& v) {
  // Written token by token rather than through the token builder: every variant's pattern is
  // made once per generated method.
  const Span span = Span::call_site();
  const Punct colon(':', tokens::Spacing::Alone, span);
  const Punct comma(',', tokens::Spacing::Alone, span);
  const Ident ref("ref", span);
  TokenStream out;
  out.push(s.definition->name);
  // A struct's name is already its whole path; an enum variant adds `::` and its own name. The
  // first colon is Joint so that the two form one `::`.
  if (!v.is_struct) {
    out.push(Punct(':', tokens::Spacing::Joint, span));
    out.push(colon);
    out.push(*v.name);
  }
  TokenStream inner;
  switch (v.fields->style) {
    case Fields::Style::Unit:
      // The path alone is the pattern. A named or unnamed variant with zero fields still gets its
      // empty delimiters.
      return out;
    case Fields::Style::Named:
      // Five tokens are pushed per field, the trailing comma included, so two fields reserve 10.
      inner.reserve(5 * v.bindings.size());
      for (const FieldBinding& b : v.bindings) {
        inner.push(*b.field->name);
        inner.push(colon);
        inner.push(ref);
        inner.push(b.binding_name);
        inner.push(comma);
      }
      out.push(Group(Delimiter::Brace, morv::move(inner), span));
      return out;
    case Fields::Style::Unnamed:
      inner.reserve(3 * v.bindings.size());
      for (const FieldBinding& b : v.bindings) {
        inner.push(ref);
        inner.push(b.binding_name);
        inner.push(comma);
      }
      out.push(Group(Delimiter::Parenthesis, morv::move(inner), span));
      return out;
  }
  return out;
}

TokenStream each_variant(const Structure& s, ArmBody body) {
  TokenStream out;
  for (const VariantView& v : s.variants) {
    TokenStream pattern = variant_pattern(s, v);
    quote::append(out, Span::call_site(), "#pattern => { #body }",
                  {{"pattern", pattern}, {"body", body(v)}});
  }
  return out;
}

}  // namespace morv::structure
