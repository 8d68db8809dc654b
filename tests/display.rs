// What the generated `Display` implementation writes.
#![allow(dead_code)]

use morv_derive::Morv;
use morvane::Backtrace;

#[derive(Morv, Debug)]
#[morv(display = "plain message")]
struct Unit;

#[derive(Morv, Debug)]
#[morv(display = "code {} in {}", 1, _0)]
struct Tuple(&'static str, u16);

#[derive(Morv, Debug)]
#[morv(display = "{}: {:?}", name, value)]
struct Named {
    name: String,
    value: Option<u8>,
}

#[derive(Morv, Debug)]
enum MyError {
    #[morv(display = "io error: {}", _0)]
    Io(#[cause] std::io::Error),
    #[morv(display = "bad value {}", value)]
    Bad { value: u32, backtrace: Backtrace },
    #[morv(display = "nothing to say")]
    Quiet,
    #[morv(display = "{0}-{1}-{0}", 0x1, _00)]
    Twice(u8, u8),
    #[morv(display = "{{literal braces}}")]
    Empty {},
}

#[derive(Morv, Debug)]
#[morv(display = "{} of {}", value, limit)]
struct Generic<'a, T, const N: usize = 4>
where
    T: std::fmt::Display,
{
    value: T,
    limit: &'a str,
}

#[derive(Morv, Debug)]
struct NoMessage;

// Without a display attribute no `Display` is generated, so the user may write their own.
impl std::fmt::Display for NoMessage {
    fn fmt(&self, f: &mut std::fmt::Formatter) -> std::fmt::Result {
        f.write_str("hand-written")
    }
}

#[test]
fn structs() {
    assert_eq!(Unit.to_string(), "plain message");
    assert_eq!(Tuple("parser", 7).to_string(), "code 7 in parser");
    assert_eq!(Named { name: "n".into(), value: Some(2) }.to_string(), "n: Some(2)");
    assert_eq!(NoMessage.to_string(), "hand-written");
}

#[test]
fn enum_variants() {
    let io = MyError::Io(std::io::Error::new(std::io::ErrorKind::Other, "disk full"));
    assert_eq!(io.to_string(), "io error: disk full");
    assert_eq!(MyError::Bad { value: 42, backtrace: Backtrace::new() }.to_string(), "bad value 42");
    assert_eq!(MyError::Quiet.to_string(), "nothing to say");
    assert_eq!(MyError::Twice(1, 2).to_string(), "2-1-2");
    assert_eq!(MyError::Empty {}.to_string(), "{literal braces}");
}

#[test]
fn generic_with_where_clause() {
    let g: Generic<'_, f32> = Generic { value: 1.5, limit: "ten" };
    assert_eq!(g.to_string(), "1.5 of ten");
    assert_eq!(format!("[{:>5}]", Unit), "[plain message]");
}
