/*
 * Rebuilds token streams from the pieces stored in syntax nodes, in source order; an optional
 * token that is absent adds nothing, and a type gives back its stored stream.
 */
#include "syntax/print.hpp"

namespace morv::syntax {

TokenStream Attribute::to_tokens() const {
  TokenStream out;
  out.push(pound);
  out.push(brackets);
  return out;
}

TokenStream to_tokens(const Type& type) { return type.tokens; }

TokenStream to_tokens(const GenericParam& param) {
  TokenStream out;
  for (const Attribute& attr : param.attrs) out.append(attr.to_tokens());
  if (param.const_keyword) out.push(*param.const_keyword);
  out.append(param.name);
  if (param.colon) out.push(*param.colon);
  // A const parameter has a type after its colon, the other kinds have bounds.
  out.append(param.kind == GenericParam::Kind::Const ? param.const_type : param.bounds);
  if (param.eq) {
    out.push(*param.eq);
    out.append(param.default_value);
  }
  return out;
}

TokenStream to_tokens(const WhereClause& clause) {
  TokenStream out;
  out.push(clause.where_token);
  out.append(clause.predicates);
  return out;
}

}  // namespace morv::syntax
