//! `cargo run --example demo`: error types that derive `Morv`, raised and inspected.

use morv_derive::Morv;
use morvane::{Backtrace, Morv as _};

#[derive(Debug, Morv)]
#[morv(display = "port {} is out of range", 0)]
struct PortRange(u32);

#[derive(Debug, Morv)]
enum ConfigError {
    #[morv(display = "cannot read {}", path)]
    Read {
        path: String,
        #[cause]
        source: std::io::Error,
    },
    #[morv(display = "line {}: not a number", 0)]
    Number(usize, #[cause] std::num::ParseIntError),
    #[morv(display = "bad port in {}", file)]
    Port {
        file: String,
        #[cause]
        range: PortRange,
        trace: Backtrace,
    },
}

fn parse_port(line: usize, text: &str) -> Result<u16, ConfigError> {
    let port: u32 = text
        .trim()
        .parse()
        .map_err(|e| ConfigError::Number(line, e))?;
    u16::try_from(port).map_err(|_| ConfigError::Port {
        file: "demo.conf".to_string(),
        range: PortRange(port),
        trace: Backtrace::labelled("parse_port"),
    })
}

fn main() {
    let errors = [
        ConfigError::Read {
            path: "/etc/demo.conf".to_string(),
            source: std::io::Error::from(std::io::ErrorKind::NotFound),
        },
        parse_port(3, "80a").unwrap_err(),
        parse_port(4, "99999").unwrap_err(),
    ];
    for error in &errors {
        println!("{}: {}", error.name().unwrap_or("?"), error);
        let mut cause = error.cause();
        while let Some(inner) = cause {
            println!(
                "  caused by {}",
                inner.name().unwrap_or("a standard library error")
            );
            cause = inner.cause();
        }
        if let Some(trace) = error.backtrace() {
            println!("  raised in {}", trace);
        }
    }
}
