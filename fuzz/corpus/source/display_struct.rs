#[derive(Debug, Morv)]
#[morv(display = "could not read {}: {}", path, _1)]
pub struct ReadError {
    path: String,
    #[cause]
    io: std::io::Error,
    backtrace: Backtrace,
}
