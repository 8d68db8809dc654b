//! `cargo run --example demo`: an error type that derives `Morv`, raised and inspected.

fn main() {
    app::main()
}

// The expander is still a stub that aborts every expansion; until it lands this gate keeps the
// example (which `cargo test` compiles) building. Remove the gate and the stand-in then.
#[cfg(not(any()))]
mod app {
    pub fn main() {
        println!("#[derive(Morv)] is not built yet");
    }
}

#[cfg(any())]
mod app {
    use morv_derive::Morv;
    use morvane::Morv as _;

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
    }

    fn parse_port(line: usize, text: &str) -> Result<u16, ConfigError> {
        text.trim()
            .parse()
            .map_err(|e| ConfigError::Number(line, e))
    }

    pub fn main() {
        let errors = [
            ConfigError::Read {
                path: "/etc/demo.conf".to_string(),
                source: std::io::Error::from(std::io::ErrorKind::NotFound),
            },
            parse_port(3, "80a").unwrap_err(),
        ];
        for error in &errors {
            println!("{}: {}", error.name().unwrap_or("?"), error);
            if let Some(cause) = error.cause() {
                println!(
                    "  caused by {}",
                    cause.name().unwrap_or("an error of a foreign type")
                );
            }
        }
    }
}
