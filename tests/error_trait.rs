// What the generated error-trait implementation answers at run time.
#![allow(dead_code)]

use morv_derive::Morv;
use morvane::{Backtrace, Morv};

#[derive(Morv, Debug)]
struct Inner;

#[derive(Morv, Debug)]
struct Oops {
    #[cause]
    inner: Inner,
    trace: Backtrace,
}

#[derive(Morv, Debug)]
enum MyError {
    Io(#[cause] std::io::Error),
    Bad { value: u32, backtrace: Backtrace },
    Nested(u8, #[morv(cause)] Oops),
    Plain,
}

mod deeper {
    use morv_derive::Morv;

    #[derive(Morv, Debug)]
    pub struct Deep(pub u8);
}

#[derive(Morv, Debug)]
struct Generic<'a, T: morvane::Morv, const N: usize = 2>
where
    T: std::fmt::Debug,
{
    label: &'a str,
    #[cause]
    inner: T,
    trace: morvane::Backtrace,
    data: [u8; N],
}

#[derive(Morv, Debug)]
#[allow(non_camel_case_types)]
struct r#type;

fn same<A: ?Sized, B: ?Sized>(a: &A, b: &B) -> bool {
    a as *const A as *const u8 == b as *const B as *const u8
}

#[test]
fn name_is_module_path_and_type_name() {
    assert_eq!(Inner.name(), Some("error_trait::Inner"));
    assert_eq!(MyError::Plain.name(), Some("error_trait::MyError"));
    assert_eq!(deeper::Deep(1).name(), Some("error_trait::deeper::Deep"));
    assert_eq!(r#type.name(), Some("error_trait::r#type"));
}

#[test]
fn struct_cause_and_backtrace_are_the_fields() {
    let oops = Oops { inner: Inner, trace: Backtrace::new() };
    let cause = oops.cause().expect("a cause");
    assert!(same(cause, &oops.inner));
    assert_eq!(cause.name(), Some("error_trait::Inner"));
    assert!(same(oops.backtrace().expect("a backtrace"), &oops.trace));
    assert!(Inner.cause().is_none());
    assert!(Inner.backtrace().is_none());
}

#[test]
fn enum_answers_per_variant() {
    let io = MyError::Io(std::io::Error::new(std::io::ErrorKind::Other, "disk"));
    match &io {
        MyError::Io(inner) => assert!(same(io.cause().unwrap(), inner)),
        _ => unreachable!(),
    }
    assert!(io.backtrace().is_none());

    let bad = MyError::Bad { value: 3, backtrace: Backtrace::new() };
    assert!(bad.cause().is_none());
    match &bad {
        MyError::Bad { backtrace, .. } => assert!(same(bad.backtrace().unwrap(), backtrace)),
        _ => unreachable!(),
    }

    let nested = MyError::Nested(1, Oops { inner: Inner, trace: Backtrace::new() });
    let cause = nested.cause().unwrap();
    assert_eq!(cause.name(), Some("error_trait::Oops"));
    // The chain goes on through the cause's own implementation.
    assert_eq!(cause.cause().unwrap().name(), Some("error_trait::Inner"));
    assert!(nested.backtrace().is_none());

    assert!(MyError::Plain.cause().is_none());
    assert!(MyError::Plain.backtrace().is_none());
}

#[test]
fn generic_type_keeps_its_parameters() {
    let g: Generic<'_, Inner> = Generic {
        label: "x",
        inner: Inner,
        trace: Backtrace::new(),
        data: [0; 2],
    };
    assert_eq!(g.name(), Some("error_trait::Generic"));
    assert!(same(g.cause().unwrap(), &g.inner));
    assert!(same(g.backtrace().unwrap(), &g.trace));
    assert_eq!(g.label, "x");
    assert_eq!(g.data.len(), 2);
}
