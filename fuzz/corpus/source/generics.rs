#[derive(Morv)]
#[morv(display = "wrapped: {}", inner)]
struct Wrapped<'a, 'b: 'a, T: ?Sized + Morv + 'a, const N: usize = 3>
where
    T: Send + for<'c> Fn(&'c u8) -> &'c u8,
    [u8; N]: Sized,
{
    #[cause]
    inner: &'a T,
    data: [&'b (); N],
    f: fn(i32, ...) -> (),
    g: Box<dyn Iterator<Item = <T as Trait<'a>>::Out> + Send + 'static>,
}
