#[derive(Morv)]
struct Types<T> {
    a: *const T,
    b: *mut [T],
    c: &'static mut (u8, (), (i32,)),
    d: impl Sized,
    e: !,
    f: <Vec<T> as IntoIterator>::IntoIter,
    g: extern "C" fn(x: u8) -> u8,
    h: unsafe fn(),
    i: ::core::marker::PhantomData<fn() -> T>,
    j: dyn for<'a> Fn(&'a str) + Send,
    k: [Option<Box<T>>; 4 + 4],
    l: _,
    m: Self,
}
