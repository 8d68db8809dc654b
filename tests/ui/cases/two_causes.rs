use morv_derive::Morv;

#[derive(Morv, Debug)]
struct Inner;

#[derive(Morv)]
enum Failure {
    Twice(#[cause] #[morv(cause)] Inner),
}

fn main() {}
