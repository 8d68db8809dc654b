use morv_derive::Morv;

#[derive(Morv)]
enum Failure {
    #[morv(display = "{}", "text")]
    Literal(u8),
}

fn main() {}
