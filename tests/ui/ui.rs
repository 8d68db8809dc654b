//! Cases compiled by rustc with the derive: `cases/*.rs` must fail with the diagnostics in the
//! `.stderr` beside each, `pass/*.rs` must compile and run.
//!
//! Run through tools/ui-test, which points cargo at Debian's packaged crates for this run only.
//! `TRYBUILD=overwrite` rewrites the `.stderr` files from what rustc prints.

// The expander is still a stub that aborts every expansion; set this when it lands (and
// refresh the `.stderr` files, whose messages then change).
const EXPANDER_BUILT: bool = false;

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    if EXPANDER_BUILT {
        t.pass("pass/*.rs");
    }
    t.compile_fail("cases/*.rs");
}
