enum TryCurrentErrorKind {
    NoContext,
    ThreadLocalDestroyed,
}
