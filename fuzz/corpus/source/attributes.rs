#[derive(Morv)]
#[cfg_attr(feature = "serde", derive(Serialize), serde(rename_all = "snake_case"))]
#[allow(dead_code)]
#[morv(display = "attrs")]
#[doc = concat!("x", "y")]
pub enum Attributed {
    #[cfg(unix)]
    #[morv(display = "u {}", 0)]
    Unix(#[cause] #[allow(unused)] Inner, #[cause(ignored)] Inner),
    #[morv(cause = "value")]
    Value,
}
