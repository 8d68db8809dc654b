    struct NotifyOnDrop(Arc<Notify>);
