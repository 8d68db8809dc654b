#[derive(Morv)]
#[morv(display = "tuple {} {_1}", 0, _1)]
pub struct Pair(pub u8, #[cause] pub(in crate::a) Inner);
