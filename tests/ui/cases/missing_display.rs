use morv_derive::Morv;

#[derive(Morv)]
enum Failure {
    #[morv(display = "has one")]
    Described,
    Undescribed(u8),
}

fn main() {}
