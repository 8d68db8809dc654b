#pragma once

// The syntax tree of a type definition, as the parser gives it. Every node keeps the tokens it
// was read from, with their spans and spacing, so that it prints back exactly as written.

#include <cstddef>

#include "support/text.hpp"
#include "support/optional.hpp"
#include "tokens/token_stream.hpp"

namespace morv::syntax {

using tokens::Delimiter;
using tokens::Group;
using tokens::Ident;
using tokens::Literal;
using tokens::Punct;
using tokens::Span;
using tokens::TokenStream;
using tokens::TokenTree;

// An outer attribute `# [ ... ]`, as written. Its meaning is read on demand (meta.hpp).
struct Attribute {
  Punct pound;
  Group brackets;  // Delimiter::Bracket

  TokenStream to_tokens() const;
};

// A literal as read in attributes: one literal token, or the identifier `true` or `false`.
struct Lit {
  enum class Kind { Str, ByteStr, Byte, Char, Int, Float, Bool, Verbatim };
  Kind kind;
  TokenTree token;  // a Literal, or the Ident `true`/`false` for Kind::Bool

  Span span() const { return token.span(); }
};

class NestedItem;

// An attribute read as a bare word, a meta list or a name-value pair.
struct MetaItem {
  enum class Form { Word, List, NameValue };
  Form form;
  Ident name;  // the meta name, with its source span

  // Form::List: the parenthesis group and the nested items inside it, in order.
  Optional<Group> parens;
  Vec<NestedItem> nested;

  // Form::NameValue: `=` and the literal.
  Optional<Punct> eq;
  Optional<Lit> value;
};

// An element of a meta list: a nested meta item or a nested literal.
class NestedItem {
 public:
  NestedItem(MetaItem meta) : meta_(morv::move(meta)) {}
  NestedItem(Lit lit) : lit_(morv::move(lit)) {}

  // Each gives null when the item is the other kind.
  const MetaItem* meta() const { return meta_ ? &*meta_ : nullptr; }
  const Lit* lit() const { return lit_ ? &*lit_ : nullptr; }

 private:
  Optional<MetaItem> meta_;  // exactly one of the two is set
  Optional<Lit> lit_;
};

struct PathSegment {
  enum class Arguments { None, AngleBracketed, Parenthesized };
  Ident ident;
  Arguments arguments = Arguments::None;
  std::size_t argument_count = 0;  // generic arguments between `<` and `>`; types in `( )`
};

struct Type {
  enum class Kind {
    Path,
    Reference,
    Pointer,
    Slice,
    Array,
    Tuple,
    BareFn,
    Never,
    TraitObject,
    ImplTrait,
    Paren,
    Group,  // a type in an invisible group
    Infer,
    Macro,
    Verbatim,
  };
  Kind kind;
  TokenStream tokens;  // the type as written

  // Kind::Path only.
  bool has_qself = false;
  bool leading_colon = false;
  Vec<PathSegment> segments;
};

struct Field {
  Vec<Attribute> attrs;
  TokenStream vis;            // empty when not written
  Optional<Ident> name;  // none for a positional field
  Optional<Punct> colon;
  Type ty;
};

struct Fields {
  enum class Style { Named, Unnamed, Unit };
  Style style = Style::Unit;
  Optional<Group> delimiters;  // the brace or parenthesis group; none for Unit
  Vec<Field> fields;
};

struct Variant {
  Vec<Attribute> attrs;
  Ident name;
  Fields fields;
  Optional<Punct> eq;  // discriminant `= <expression>`
  TokenStream discriminant;
};

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };
  Kind kind;
  Vec<Attribute> attrs;
  Optional<Ident> const_keyword;  // Kind::Const
  // Lifetime: the `'` (Joint) and the identifier; Type and Const: the identifier.
  TokenStream name;
  // Lifetime and Type: `:` and the bounds as written. The colon may be present with no bounds
  // (`T:`), which counts as having no bounds.
  Optional<Punct> colon;
  TokenStream bounds;
  // Const: `:` (in `colon`) and the type.
  TokenStream const_type;
  Optional<Punct> eq;  // default `= ...`
  TokenStream default_value;
  Optional<Punct> trailing_comma;  // the comma that followed the parameter, if any
};

struct WhereClause {
  Ident where_token;
  TokenStream predicates;  // the predicates with the user's commas, a trailing one included
  std::size_t predicate_count = 0;
};

struct Generics {
  Optional<Punct> lt;
  Vec<GenericParam> params;
  Optional<Punct> gt;
  Optional<WhereClause> where_clause;
};

struct TypeDefinition {
  enum class Kind { Struct, Enum, Union };
  Vec<Attribute> attrs;
  TokenStream vis;
  Kind kind;
  Ident keyword;
  Ident name;
  Generics generics;
  Fields fields;                  // Struct and Union
  Vec<Variant> variants;  // Enum
  Optional<Punct> semicolon; // tuple and unit structs
};

struct ParseError {
  String message;
  Span span;
};

}  // namespace morv::syntax
