struct AssertDropHandle {
    is_dropped: Arc<AtomicBool>,
}
