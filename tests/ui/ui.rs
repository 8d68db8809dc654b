//! Cases compiled by rustc with the derive: `cases/*.rs` must fail with the diagnostics in the
//! `.stderr` beside each, `pass/*.rs` must compile and run.
//!
//! Run through tools/ui-test, which points cargo at Debian's packaged crates for this run only.
//! `TRYBUILD=overwrite` rewrites the `.stderr` files from what rustc prints.

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.pass("pass/*.rs");
    t.compile_fail("cases/*.rs");
}
