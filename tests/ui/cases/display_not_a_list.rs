use morv_derive::Morv;

// The first variant's mistake would be dropped on its own; the later list brings it back.
#[derive(Morv)]
enum Failure {
    #[morv = "not a list"]
    First,
    #[morv(display = "second")]
    Second,
}

fn main() {}
