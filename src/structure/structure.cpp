#include "structure/structure.hpp"

#include "quote/quote.hpp"
#include "support/abort.hpp"
#include "support/optional.hpp"
#include "support/text.hpp"
#include "tokens/unicode.hpp"

namespace morv::structure {

using syntax::Fields;
using syntax::GenericParam;
using syntax::TypeDefinition;
using tokens::Delimiter;
using tokens::Group;
using tokens::Punct;
using tokens::Span;

namespace {

Vec<FieldBinding> bindings_of(const Fields& fields) {
  Vec<FieldBinding> bindings;
  bindings.reserve(fields.fields.size());
  for (std::size_t i = 0; i < fields.fields.size(); ++i) {
    bindings.push_back({&fields.fields[i], Ident("__binding_" + decimal(i), Span::call_site())});
  }
  return bindings;
}

// `<`, the parameters (lifetimes first, then type and const parameters, each group in
// declaration order), each as `write` gives it and followed by the comma that followed it in
// the declaration, and `>`; nothing without parameters.
template <class Write>
TokenStream parameter_list(const syntax::Generics& generics, Write write) {
  TokenStream out;
  if (generics.params.empty()) return out;
  out.push(*generics.lt);
  auto parameter = [&](const GenericParam& p) {
    write(out, p);
    if (p.trailing_comma) out.push(*p.trailing_comma);
  };
  for (const GenericParam& p : generics.params) {
    if (p.kind == GenericParam::Kind::Lifetime) parameter(p);
  }
  for (const GenericParam& p : generics.params) {
    if (p.kind != GenericParam::Kind::Lifetime) parameter(p);
  }
  out.push(*generics.gt);
  return out;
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
  if (!v.is_struct) {
    out.push(Punct(':', tokens::Spacing::Joint, span));
    out.push(colon);
    out.push(*v.name);
  }
  TokenStream inner;
  switch (v.fields->style) {
    case Fields::Style::Unit:
      return out;
    case Fields::Style::Named:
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

TokenStream impl_generics(const syntax::Generics& generics) {
  return parameter_list(generics, [](TokenStream& out, const GenericParam& p) {
    for (const syntax::Attribute& attr : p.attrs) out.append(attr.to_tokens());
    if (p.const_keyword) out.push(*p.const_keyword);
    out.append(p.name);
    if (p.kind == GenericParam::Kind::Const) {
      out.push(*p.colon);
      out.append(p.const_type);
    } else if (!p.bounds.empty()) {
      out.push(*p.colon);
      out.append(p.bounds);
    }
  });
}

TokenStream type_generics(const syntax::Generics& generics) {
  return parameter_list(generics, [](TokenStream& out, const GenericParam& p) { out.append(p.name); });
}

TokenStream where_clause(const syntax::Generics& generics) {
  TokenStream out;
  const auto& clause = generics.where_clause;
  if (!clause || clause->predicate_count == 0) return out;
  out.push(clause->where_token);
  out.append(clause->predicates);
  return out;
}

String wrapper_constant_name(const TokenStream& trait_path, const Ident& type_name) {
  // The trait path's tokens are joined with blanks: every separator the printer could put
  // between them is no identifier character, so the rule below gives the same name.
  String text = "_DERIVE_";
  for (const tokens::TokenTree& tree : trait_path) {
    if (const Ident* ident = tree.ident()) {
      text += ident->text();
    } else if (const tokens::Punct* punct = tree.punct()) {
      text += punct->ch();
    }
    text += ' ';
  }
  text += "_FOR_";
  text += type_name.text();

  String name;
  name.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Identifier texts come from the compiler or the lexer; a stray byte counts as no
    // identifier character.
    Optional<tokens::DecodedChar> ch = tokens::decode_utf8(text, i);
    std::size_t length = ch ? ch->length : 1;
    if (ch && ch->code_point != '_' && tokens::is_xid_continue(ch->code_point)) {
      name.append(text.data() + i, length);
    } else if (name.empty() || name.back() != '_') {
      name += '_';
    }
    i += length;
  }
  return name;
}

TokenStream wrapped_implementation(const Structure& s, const TokenStream& trait_path,
                                   const TokenStream& body) {
  const TypeDefinition& def = *s.definition;
  TokenStream name;
  name.push(Ident(wrapper_constant_name(trait_path, def.name), Span::call_site()));
  TokenStream type_name;
  type_name.push(def.name);
  return quote::quote(Span::call_site(),
                      "# [ allow ( non_upper_case_globals , non_local_definitions ) ] "
                      "# [ doc ( hidden ) ] "
                      "const #name : ( ) = { "
                      "impl #impl_generics #trait_path for #type_name #type_generics #where_clause "
                      "{ #body } } ;",
                      {{"name", name},
                       {"impl_generics", impl_generics(def.generics)},
                       {"trait_path", trait_path},
                       {"type_name", type_name},
                       {"type_generics", type_generics(def.generics)},
                       {"where_clause", where_clause(def.generics)},
                       {"body", body}});
}

}  // namespace morv::structure
