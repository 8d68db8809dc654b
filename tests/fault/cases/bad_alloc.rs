use morv_derive::Morv;

#[derive(Morv)]
struct MorvInjectedBadAlloc;

// rustc goes on to the next item.
#[derive(Morv)]
union Next {
    a: u8,
}

fn main() {}
