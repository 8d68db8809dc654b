/*
 * Turns one argument of a display attribute into the tokens of the field it selects. An integer
 * literal or a `_<digits>` word becomes a position checked against the number of bindings, and any
 * other word is looked up in FieldsByName. That table holds pointers into the variant's bindings,
 * so the VariantView must outlive it. An argument that selects no field comes back as an Error
 * placed on that argument.
 */
#include "lib/display_argument.hpp"

#include <cstdint>

#include "support/optional.hpp"
#include "support/text.hpp"
#include "syntax/meta.hpp"

namespace morv {

using syntax::MetaItem;
using tokens::TokenStream;

namespace {

// `_` followed by one or more ASCII digits whose value fits in 64 bits.
Optional<std::uint64_t> word_position(Str word) {
  if (word.size() < 2 || word[0] != '_') return none;
  std::uint64_t value = 0;
  for (char c : word.substr(1)) {
    if (c < '0' || c > '9') return none;
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so `value` cannot wrap. For `_18446744073709551616` the last step
    // has value 1844674407370955161 and digit 6; the limit is 1844674407370955160, so the result
    // is none. With a last digit of 5 the limit is 1844674407370955161 and the word is accepted.
    if (value > (UINT64_MAX - digit) / 10) return none;
    value = value * 10 + digit;
  }
  return value;
}

Error invalid_argument(const syntax::NestedItem& arg) {
  return Error(syntax::node_span(arg), "Invalid argument to morv attribute!");
}

}  // namespace

namespace {

std::size_t hash(Str text) {
  std::uint64_t h = 14695981039346656037ull;
  // The cast keeps bytes above 127 from being sign-extended where `char` is signed.
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The callers keep only the low bits, so the high bits are folded into them.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// Dereferences the name unchecked. The constructor skips unnamed fields, so the table's entries
// meet this.
Str field_name(const structure::FieldBinding& b) { return b.field->name->text(); }

}  // namespace

FieldsByName::FieldsByName(const structure::VariantView& v) {
  // Three bindings give 8 slots, as 4 is less than 6. The table is at most half full, so a probe
  // always meets a null slot and both loops end.
  std::size_t size = 4;
  while (size < 2 * v.bindings.size()) size *= 2;
  slots_.resize(size);
  const std::size_t mask = size - 1;
  for (const structure::FieldBinding& b : v.bindings) {
    if (!b.field->name) continue;
    const Str name = field_name(b);
    for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == nullptr) {
        slots_[i] = &b;
        break;
      }
      if (field_name(*slots_[i]) == name) break;  // the first of the name stays
    }
  }
}

const structure::FieldBinding* FieldsByName::find(Str name) const {
  // A default-constructed table has no slots; without this test the mask would wrap around and the
  // first probe would read out of bounds.
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash(name) & mask; slots_[i] != nullptr; i = (i + 1) & mask) {
    if (field_name(*slots_[i]) == name) return slots_[i];
  }
  return nullptr;
}

Result<TokenStream, Error> display_argument(const structure::Structure& s,
                                            const structure::VariantView& v,
                                            const FieldsByName& fields,
                                            const syntax::NestedItem& arg) {
  const String& type_name = s.definition->name.text();
  const String& variant_name = v.name->text();

  Optional<std::uint64_t> position;
  if (const syntax::Lit* lit = arg.lit()) {
    if (lit->kind != syntax::Lit::Kind::Int) return invalid_argument(arg);
    position = syntax::integer_literal_value(*lit);
  } else {
    const MetaItem& item = *arg.meta();
    if (item.form != MetaItem::Form::Word) return invalid_argument(arg);
    const String& word = item.name.text();
    position = word_position(word);
    // The position form wins: `_1` is read as a position even if a field has that name. A lone
    // `_`, or digits too large for 64 bits, falls through to the name lookup.
    if (!position) {
      if (const structure::FieldBinding* found = fields.find(word)) return found->to_tokens();
      return Error(syntax::node_span(arg),
                   "Couldn't find field `" + word + "` in `" + type_name + "::" + variant_name + "`");
    }
  }

  std::size_t count = v.bindings.size();
  // Positions count from 0, so with two bindings `_1` is the last valid one and `_2` gives the
  // error below.
  if (*position < count) return v.bindings[*position].to_tokens();
  return Error(syntax::node_span(arg),
               "display attempted to access field `" + decimal(*position) + "` in `" +
                   type_name + "::" + variant_name + "` which does not exist (there are " +
                   decimal(count) + " field" + (count == 1 ? "" : "s") + ")");
}

}  // namespace morv
