#include "structure/structure.hpp"

// The implementation wrapped in its constant, and the generics it is written with.

#include "quote/quote.hpp"
#include "support/optional.hpp"
#include "support/text.hpp"
#include "tokens/unicode.hpp"

namespace morv::structure {

using syntax::GenericParam;
using syntax::TypeDefinition;
using tokens::Span;

namespace {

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
