use morv_derive::Morv;

#[derive(Morv)]
#[morv()]
struct Failure;

fn main() {}
