//! Nesting deeper than the derive's parser takes (1,024 levels), reached the ways real code
//! reaches it: generic arguments, a type handed on through macros (each `$t:ty` wraps it in an
//! invisible group) and the groups of an attribute.
#![recursion_limit = "2048"]

use morv_derive::Morv;

// Each `d` doubles the depth: 2,048 generic arguments.
macro_rules! boxes {
    ([d $($d:tt)*] [$($open:tt)*] [$($close:tt)*]) => {
        boxes!([$($d)*] [$($open)* $($open)*] [$($close)* $($close)*]);
    };
    ([] [$($open:tt)*] [$($close:tt)*]) => {
        #[derive(Morv)]
        struct Boxes {
            f: $($open)* u8 $($close)*,
        }
    };
}
boxes!([d d d d d d d d d d d] [Box<] [>]);

// Calls `$m` with 1,040 tokens, one per level, made by doubling.
macro_rules! levels {
    ($m:ident [d $($d:tt)*] [$($l:tt)*]) => { levels!($m [$($d)*] [$($l)* $($l)*]); };
    ($m:ident [] [$($l:tt)*]) => { $m!([$($l)* x x x x x x x x x x x x x x x x]); };
}

macro_rules! references {
    ([$x:tt $($rest:tt)*] $t:ty) => { references!([$($rest)*] &'static $t); };
    ([] $t:ty) => {
        #[derive(Morv)]
        struct References {
            f: $t,
        }
    };
    ([$($l:tt)*]) => { references!([$($l)*] u8); };
}
levels!(references [d d d d d d d d d d] [x]);

macro_rules! parens {
    ([$x:tt $($rest:tt)*] $($t:tt)*) => { parens!([$($rest)*] ($($t)*)); };
    ([]) => { parens!([] ()); };
    ([] $t:tt) => {
        #[derive(Morv)]
        #[morv(display = "deep", a $t)]
        struct Parens;
    };
}
levels!(parens [d d d d d d d d d d] [x]);

fn main() {}
