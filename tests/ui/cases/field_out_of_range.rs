use morv_derive::Morv;

#[derive(Morv)]
enum Failure {
    #[morv(display = "{} {}", 0, _1)]
    One(u8),
}

fn main() {}
