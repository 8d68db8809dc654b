/// A documented error.
///
/// With "quotes", \backslashes\ and tabs	inside.
/** Block doc, with nested /* comments */ */
#[derive(Morv)]
#[morv(display = "Error: \u{e9}t\u{e9} \"{}\"\t{:#x}", msg, code)]
pub struct Documented {
    /// The message.
    msg: String,
    code: u32,
}
