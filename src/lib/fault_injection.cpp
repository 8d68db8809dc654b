/*
 * Searches the definition's top-level tokens for a fault's name and fails in the matching way.
 */
#include "lib/fault_injection.hpp"

#ifdef MORV_FAULT_INJECTION

#include <new>
#include <stdexcept>

namespace morv {

InjectedFault inject_fault(const tokens::TokenStream& input) {
  // Names inside a bracketed group are not searched; the first match decides.
  for (const tokens::TokenTree& tree : input) {
    if (tree.is_ident("MorvInjectedLogicError")) throw std::logic_error("injected fault");
    if (tree.is_ident("MorvInjectedBadAlloc")) throw std::bad_alloc();
    // An int is no std::exception, so it reaches the catch-all handler.
    if (tree.is_ident("MorvInjectedUnknown")) throw 42;
    if (tree.is_ident("MorvInjectedBadOutput")) return InjectedFault::BadOutput;
  }
  return InjectedFault::None;
}

}  // namespace morv

#endif
