use morv_derive::Morv;

#[derive(Morv)]
#[morv(_0, display = "{}")]
struct Failure(u8);

fn main() {}
