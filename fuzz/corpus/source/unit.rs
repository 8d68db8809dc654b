#[derive(Morv)]
struct Nothing;
