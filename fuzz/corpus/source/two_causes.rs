#[derive(Morv)]
struct Twice {
    #[cause]
    #[morv(cause)]
    inner: Inner,
}
