// The generated code must not trip any lint of a crate that denies warnings.
#![deny(warnings)]

use morv_derive::Morv;
use morvane::Morv as _;

#[derive(Debug, Morv)]
#[morv(display = "cannot open {}", path)]
struct OpenFailed {
    path: String,
    #[cause]
    io: std::io::Error,
}

#[derive(Debug, Morv)]
enum Failure {
    #[morv(display = "bad number")]
    Parse(#[cause] std::num::ParseIntError),
    #[morv(display = "stopped at {}", 0)]
    Stopped(u32, morvane::Backtrace),
    #[morv(display = "gone")]
    Gone,
}

fn main() {
    let e = OpenFailed { path: "x".to_string(), io: std::io::Error::from(std::io::ErrorKind::NotFound) };
    assert_eq!(e.to_string(), "cannot open x");
    assert!(e.cause().is_some());
    let f = Failure::Stopped(3, morvane::Backtrace::new());
    assert_eq!(f.to_string(), "stopped at 3");
    assert!(f.backtrace().is_some());
    assert!(Failure::Gone.cause().is_none());
}
