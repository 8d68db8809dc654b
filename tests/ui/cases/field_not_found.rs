use morv_derive::Morv;

#[derive(Morv)]
#[morv(display = "{}", code, reason)]
struct Failure {
    code: u16,
    #[allow(dead_code)]
    message: String,
}

fn main() {}
