struct UnboundedStream<T> {
    recv: UnboundedReceiver<T>,
}
