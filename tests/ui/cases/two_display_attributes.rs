use morv_derive::Morv;

// The lists on the enum itself are never read; the variant's second list is the mistake.
#[derive(Morv)]
#[morv(display = "first")]
#[morv(display = "second")]
enum Failure {
    #[morv(display = "one")]
    #[morv(display = "two")]
    Doubled,
    #[morv(display = "fine")]
    Single,
}

fn main() {}
