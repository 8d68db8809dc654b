    struct WrappedLioCb<'a>(LioCb<'a>);
