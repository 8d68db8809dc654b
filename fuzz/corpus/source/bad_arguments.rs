#[derive(Morv)]
enum Bad {
    #[morv(display = "{} {}", nope, 9)]
    A { x: u8 },
    #[morv(display = 5)]
    B,
    #[morv(display)]
    #[morv(display = "twice")]
    C,
    #[morv(other = "x", display = "late")]
    D,
    #[morv()]
    E,
    #[morv = "value"]
    F,
}
