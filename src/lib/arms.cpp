/*
 * Writes the bodies of the match arms for the generated `cause` and `backtrace` methods. For one
 * variant, first_binding runs a predicate over the bindings, and the first hit becomes `return
 * Some ( ... )`, no hit `return None`. is_cause reads the field's attributes and can throw Abort,
 * while is_backtrace looks only at the type as written.
 */
#include "lib/arms.hpp"

#include "support/optional.hpp"
#include "quote/quote.hpp"
#include "support/abort.hpp"
#include "syntax/meta.hpp"

namespace morv {

using structure::FieldBinding;
using structure::VariantView;
using syntax::MetaItem;
using tokens::Span;
using tokens::TokenStream;

namespace {

// The empty test must stand before `front()`. `morv(cause, x)` matches, but `morv(x, cause)` and
// `morv(cause = "a")` do not.
bool is_morv_cause_list(const MetaItem& item) {
  if (item.name.text() != "morv" || item.form != MetaItem::Form::List || item.nested.empty()) {
    return false;
  }
  const MetaItem* first = item.nested.front().meta();
  return first != nullptr && first->form == MetaItem::Form::Word && first->name.text() == "cause";
}

template <class Test>
const FieldBinding* first_binding(const VariantView& v, Test test) {
  // The search stops at the first hit, so later fields are not tested. The returned pointer points
  // into `v.bindings` and lives no longer than they do.
  for (const FieldBinding& b : v.bindings) {
    if (test(b)) return &b;
  }
  return nullptr;
}

}  // namespace

bool is_cause(const FieldBinding& bi) {
  bool found_cause = false;
  auto count = [&found_cause] {
    // Both spellings share one flag, so `#[cause]` together with `#[morv(cause)]` on one field
    // aborts too.
    if (found_cause) throw Abort{"Cannot have two `cause` attributes"};
    found_cause = true;
  };
  for (const syntax::Attribute& attr : bi.field->attrs) {
    Optional<MetaItem> item = syntax::read_meta_item(attr);
    // An attribute that does not read as a meta item is skipped, not reported.
    if (!item) continue;
    if (item->name.text() == "cause") count();
    if (is_morv_cause_list(*item)) count();
  }
  return found_cause;
}

bool is_backtrace(const FieldBinding& bi) {
  const syntax::Type& ty = bi.field->ty;
  if (ty.kind != syntax::Type::Kind::Path || ty.has_qself || ty.segments.empty()) return false;
  // Only the last segment counts: `std::backtrace::Backtrace` matches, `Option<Backtrace>` does
  // not, and `Backtrace<>` does because its argument count is 0.
  const syntax::PathSegment& last = ty.segments.back();
  if (last.ident.text() != "Backtrace") return false;
  return last.arguments == syntax::PathSegment::Arguments::None ||
         (last.arguments == syntax::PathSegment::Arguments::AngleBracketed &&
          last.argument_count == 0);
}

TokenStream cause_arm_body(const VariantView& v) {
  const FieldBinding* cause = first_binding(v, is_cause);
  if (cause == nullptr) return quote::quote(Span::call_site(), "return None");
  return quote::quote(Span::call_site(),
                      "return Some ( :: morvane :: AsMorv :: as_morv ( #binding ) )",
                      {{"binding", cause->to_tokens()}});
}

TokenStream backtrace_arm_body(const VariantView& v) {
  const FieldBinding* backtrace = first_binding(v, is_backtrace);
  if (backtrace == nullptr) return quote::quote(Span::call_site(), "return None");
  return quote::quote(Span::call_site(), "return Some ( #binding )",
                      {{"binding", backtrace->to_tokens()}});
}

}  // namespace morv
