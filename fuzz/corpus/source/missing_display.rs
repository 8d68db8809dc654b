#[derive(Morv)]
enum Half {
    #[morv(display = "first")]
    First,
    Second(u8),
}
