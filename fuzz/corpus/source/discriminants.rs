#[derive(Morv)]
#[repr(u8)]
enum Code {
    #[morv(display = "a")] A = 1 + 2 * 3,
    #[morv(display = "b")] B = { const X: u8 = 4; X },
    #[morv(display = "c")] C = -(1 as i8) as u8,
    #[morv(display = "d")] D = [0u8; 2].len() as u8 | 0x10,
    #[morv(display = "e")] E = if true { 5 } else { 6 },
}
