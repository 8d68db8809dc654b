use morv_derive::Morv;

#[derive(Morv)]
union Bits {
    word: u32,
    bytes: [u8; 4],
}

fn main() {}
