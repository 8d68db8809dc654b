//! `#[derive(Morv)]`: implements the `morvane::Morv` error trait, and `Display` when asked to,
//! for a struct or an enum.
//!
//! The expander is C++, compiled by build.rs. This file only registers the derive and carries
//! tokens across: the input stream is flattened into one buffer (spans stay here, in a table the
//! buffer refers to by index), the core is called once (twice for a compile error that points at
//! an attribute, when the core needs to know which of its tokens have a source position), and
//! its answer becomes the output stream, or the panic that reports an aborted expansion. The
//! buffer layout is described in src/tokens/wire.hpp.

extern crate proc_macro;

use proc_macro::TokenStream;

// The conversions: src/bridge.rs, as build.rs compiled it (optimised, as a crate of its own) or,
// when it could not, as a module of this crate. build.rs writes which.
mod bridge {
    include!(concat!(env!("OUT_DIR"), "/bridge.rs"));
}

/// Derives `::morvane::Morv` (and `Display` when a `#[morv(display = ...)]` list asks for it).
#[proc_macro_derive(Morv, attributes(morv, cause))]
#[allow(non_snake_case)]
pub fn Morv(i: TokenStream) -> TokenStream {
    bridge::derive(
        i,
        &bridge::Core {
            expand: morv_expand,
            free: morv_free,
        },
    )
}

// Named here rather than in the bridge, so that this crate's own code pulls the core out of its
// static library.
extern "C" {
    fn morv_expand(
        input: *const u8,
        input_length: usize,
        output: *mut *mut u8,
        output_length: *mut usize,
    ) -> i32;
    fn morv_free(buffer: *mut u8, length: usize);
}
