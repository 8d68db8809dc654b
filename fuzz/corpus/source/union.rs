#[derive(Morv)]
#[repr(C)]
union Bits { word: u32, bytes: [u8; 4] }
