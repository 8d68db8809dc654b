//! The derive through rustc: the generated `name`, `cause`, `backtrace` and `Display`.

// The expander is still a stub that aborts every expansion; remove this gate when it lands.
#![cfg(any())]

use morv_derive::Morv;
use morvane::{Backtrace, Morv as _};

#[derive(Debug, Morv)]
#[morv(display = "cannot open {}", path)]
struct OpenFailed {
    path: String,
    #[cause]
    io: std::io::Error,
    trace: Backtrace,
}

#[test]
fn struct_with_cause_backtrace_and_display() {
    let e = OpenFailed {
        path: "a.txt".to_string(),
        io: std::io::Error::from(std::io::ErrorKind::NotFound),
        trace: Backtrace::labelled("here"),
    };
    assert_eq!(e.to_string(), "cannot open a.txt");
    assert_eq!(e.name(), Some(concat!(module_path!(), "::", "OpenFailed")));
    assert!(e.cause().is_some());
    assert_eq!(e.backtrace().map(Backtrace::frames), Some("here"));
}
