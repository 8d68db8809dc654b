//! The derive through rustc: the generated `name`, `cause`, `backtrace` and `Display`.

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

// Shapes that survive only an exact token round trip through the bridge: raw identifiers,
// lifetimes (a joint `'`), paths with `::`, a where clause, and a definition that reaches the
// derive from a macro, wrapped in invisible groups.
#[derive(Debug, Morv)]
#[morv(display = "raw \"{}\"", r#type)]
struct r#Raw<'a, T: 'a>
where
    T: ::std::fmt::Display,
{
    r#type: &'a T,
}

macro_rules! error_type {
    ($name:ident, $field:ty) => {
        #[derive(Debug, Morv)]
        #[morv(display = "made by a macro: {}", 0)]
        struct $name($field);
    };
}

error_type!(FromMacro, ::std::string::String);

#[test]
fn tokens_cross_the_bridge_exactly() {
    let raw = r#Raw { r#type: &5 };
    assert_eq!(raw.to_string(), "raw \"5\"");
    assert_eq!(raw.name(), Some(concat!(module_path!(), "::", "r#Raw")));
    assert_eq!(FromMacro("x".to_string()).to_string(), "made by a macro: x");
}
