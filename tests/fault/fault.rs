//! Each case names its type after a fault that the core's test-only hook commits (see
//! src/lib/fault_injection.hpp): an exception of each kind thrown inside the core, and an
//! output buffer cut short. rustc must report each as a panicked derive with a message, and
//! go on compiling; a crash fails the case. Run through `run`, which builds the hook in.

#[test]
fn faults() {
    let t = trybuild::TestCases::new();
    t.compile_fail("cases/*.rs");
}
