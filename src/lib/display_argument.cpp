#include "lib/display_argument.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/meta.hpp"

namespace morv {

using syntax::MetaItem;
using tokens::TokenStream;

namespace {

// `_` followed by one or more ASCII digits whose value fits in 64 bits.
std::optional<std::uint64_t> word_position(std::string_view word) {
  if (word.size() < 2 || word[0] != '_') return std::nullopt;
  std::uint64_t value = 0;
  for (char c : word.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

Error invalid_argument(const syntax::NestedItem& arg) {
  return Error(syntax::node_span(arg), "Invalid argument to morv attribute!");
}

}  // namespace

FieldsByName fields_by_name(const structure::VariantView& v) {
  FieldsByName fields;
  fields.reserve(v.bindings.size());
  for (const structure::FieldBinding& b : v.bindings) {
    if (b.field->name) fields.emplace(b.field->name->text(), &b);
  }
  return fields;
}

Result<TokenStream, Error> display_argument(const structure::Structure& s,
                                            const structure::VariantView& v,
                                            const FieldsByName& fields,
                                            const syntax::NestedItem& arg) {
  const std::string& type_name = s.definition->name.text();
  const std::string& variant_name = v.name->text();

  std::optional<std::uint64_t> position;
  if (const syntax::Lit* lit = arg.lit()) {
    if (lit->kind != syntax::Lit::Kind::Int) return invalid_argument(arg);
    position = syntax::integer_literal_value(*lit);
  } else {
    const MetaItem& item = *arg.meta();
    if (item.form != MetaItem::Form::Word) return invalid_argument(arg);
    const std::string& word = item.name.text();
    position = word_position(word);
    if (!position) {
      if (auto found = fields.find(word); found != fields.end()) return found->second->to_tokens();
      return Error(syntax::node_span(arg),
                   "Couldn't find field `" + word + "` in `" + type_name + "::" + variant_name + "`");
    }
  }

  std::size_t count = v.bindings.size();
  if (*position < count) return v.bindings[*position].to_tokens();
  return Error(syntax::node_span(arg),
               "display attempted to access field `" + std::to_string(*position) + "` in `" +
                   type_name + "::" + variant_name + "` which does not exist (there are " +
                   std::to_string(count) + " field" + (count == 1 ? "" : "s") + ")");
}

}  // namespace morv
