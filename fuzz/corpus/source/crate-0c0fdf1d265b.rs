pub struct IntoFn<T>(PhantomData<fn() -> T>);
