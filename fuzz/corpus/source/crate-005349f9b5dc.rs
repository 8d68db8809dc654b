/// Current state value.
#[derive(Copy, Clone)]
pub(super) struct Snapshot(usize);
