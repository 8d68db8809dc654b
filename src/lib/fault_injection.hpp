#pragma once

// Test builds only. With MORV_FAULT_INJECTION defined, a definition whose type is named after
// one of the faults below makes the core fail as no real input can, so that a test through
// rustc can show each such fault reported as a panicked derive rather than a crashed compiler.
// Without the definition there is no hook: nothing a user writes can reach one.

#include "tokens/token_stream.hpp"

namespace morv {

// The faults that are not exceptions, for the C ABI to commit.
enum class InjectedFault {
  None,
  // `MorvInjectedBadOutput`: the output buffer holds one record of no known kind.
  BadOutput,
};

#ifdef MORV_FAULT_INJECTION
// Throws for `MorvInjectedLogicError` (std::logic_error), `MorvInjectedBadAlloc`
// (std::bad_alloc) and `MorvInjectedUnknown` (an int).
InjectedFault inject_fault(const tokens::TokenStream& input);
#else
inline InjectedFault inject_fault(const tokens::TokenStream&) { return InjectedFault::None; }
#endif

}  // namespace morv
