#[derive(Copy, Clone)]
struct SymFreq {
    key: u16,
    sym_index: u16,
}
