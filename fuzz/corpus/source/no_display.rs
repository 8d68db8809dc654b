#[derive(Morv)]
enum Quiet<T> where T: Clone {
    A,
    B(T),
    C { #[cause] x: Box<dyn Morv>, bt: Backtrace },
}
