//! The error trait that `#[derive(Morv)]` implements, with just enough around it for the
//! derive's tests: the generated code names everything here by absolute path.

use std::fmt;

/// Lets generated code reach core items whatever the user's crate calls `core`.
pub use core as _core;

/// An error: its type's name, what caused it and where it was raised.
pub trait Morv {
    fn name(&self) -> Option<&str> {
        None
    }

    fn cause(&self) -> Option<&dyn Morv> {
        None
    }

    fn backtrace(&self) -> Option<&Backtrace> {
        None
    }
}

/// Sees a cause field as the trait, whether it holds a concrete error or a trait object.
pub trait AsMorv {
    fn as_morv(&self) -> &dyn Morv;
}

impl<T: Morv> AsMorv for T {
    fn as_morv(&self) -> &dyn Morv {
        self
    }
}

impl AsMorv for dyn Morv {
    fn as_morv(&self) -> &dyn Morv {
        self
    }
}

/// Where an error was raised; tests give it a label of their choosing.
#[derive(Debug, Clone, PartialEq, Eq, Default)]
pub struct Backtrace {
    frames: String,
}

impl Backtrace {
    pub fn new() -> Backtrace {
        Backtrace {
            frames: String::from("<backtrace>"),
        }
    }

    pub fn labelled(frames: &str) -> Backtrace {
        Backtrace {
            frames: frames.to_string(),
        }
    }

    pub fn frames(&self) -> &str {
        &self.frames
    }
}

impl fmt::Display for Backtrace {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.frames)
    }
}

impl Morv for std::io::Error {}
impl Morv for std::fmt::Error {}
impl Morv for std::num::ParseIntError {}
