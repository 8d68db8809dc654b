struct HexSlice<'a> {
    bytes: &'a [u8],
}
