#![deny(warnings)]

use morv_derive::Morv;
use morvane::Backtrace;

#[derive(Morv, Debug)]
pub struct Inner;

#[derive(Morv, Debug)]
pub enum Failure {
    #[morv(display = "inner failed")]
    Wrapped(#[cause] Inner, Backtrace),
    #[morv(display = "code {}", code)]
    Coded { code: u16 },
}

// Mistakes in the attributes are dropped while no variant has a display list.
#[derive(Morv, Debug)]
#[morv]
pub struct Undisplayed;

fn main() {
    let failure = Failure::Coded { code: 7 };
    assert_eq!(failure.to_string(), "code 7");
    let _ = Failure::Wrapped(Inner, Backtrace::new());
    let _ = Undisplayed;
}
