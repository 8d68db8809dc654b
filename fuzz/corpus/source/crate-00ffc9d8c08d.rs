/// The resolver for [`ArchivedVec`].
pub struct VecResolver {
    pos: usize,
}
