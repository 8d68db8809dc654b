/// Errors of the config loader.
#[derive(Morv, Debug)]
pub(crate) enum ConfigError {
    #[morv(display = "missing key `{}`", _0)]
    Missing(String),
    #[morv(display = "line {line}: {msg:?}", line, msg)]
    Syntax { line: usize, msg: &'static str },
    #[morv(display = "io")]
    Io(#[morv(cause)] std::io::Error, ::morvane::Backtrace),
    #[morv(display = "{{literal braces}} {0:>8}", 0)]
    Other(u32) = 7,
}
