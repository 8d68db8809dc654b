//! Builds the C++ core into one static library, linked into the proc macro together with the
//! C++ standard library.
//!
//! The core's sources are compiled file by file, as many at a time as cargo allows: the core
//! includes nothing heavy from the standard library, so a file costs about what its own code
//! does, and the build takes about as long as its largest file. The lexer, the token dump and
//! the printer serve the tools and tests only and are left out.
//!
//! Honours `CXX` (default `c++`), `CXXFLAGS` and `AR` (default `ar`). The core is always built
//! optimised: proc macros are mostly built in debug profiles, and an unoptimised core would slow
//! every user's compile. `-O1` runs the core about as fast as `-O2` and compiles in two thirds
//! of the time.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Stdio};

const LIBRARY: &str = "morv_core";

/// Sources below `src/` that the derive never calls: source text is lexed, tokens are dumped
/// and streams printed only by the tools and tests, which CMake builds. (A source wrongly listed
/// here leaves the proc macro with an undefined symbol, `nm -D --undefined-only` shows it.)
const TOOLS_ONLY: &[&str] = &["tokens/lexer.cpp", "tokens/dump.cpp", "tokens/printer.cpp"];

fn main() {
    let manifest_dir =
        PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("CARGO_MANIFEST_DIR"));
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("OUT_DIR"));
    let src = manifest_dir.join("src");

    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed=src");
    for var in ["CXX", "CXXFLAGS", "AR"] {
        println!("cargo:rerun-if-env-changed={}", var);
    }

    // CXX may carry a launcher or options of its own, as in `ccache g++`.
    let cxx_line = env::var("CXX")
        .ok()
        .filter(|v| !v.trim().is_empty())
        .unwrap_or_else(|| "c++".to_string());
    let mut cxx_words = cxx_line.split_whitespace().map(OsString::from);
    let cxx = cxx_words.next().unwrap_or_else(|| "c++".into());
    let mut flags: Vec<OsString> = cxx_words.collect();
    let ar = env::var_os("AR")
        .filter(|v| !v.is_empty())
        .unwrap_or_else(|| "ar".into());
    for flag in ["-std=c++20", "-O1", "-fPIC", "-DNDEBUG", "-pipe", "-I"] {
        flags.push(OsString::from(flag));
    }
    flags.push(src.clone().into_os_string());
    // The user's flags come last so that they can override ours.
    if let Ok(extra) = env::var("CXXFLAGS") {
        flags.extend(extra.split_whitespace().map(OsString::from));
    }
    let compiler = Compiler {
        cxx,
        flags,
        jobs: jobs(),
    };

    let mut sources = Vec::new();
    collect_sources(&src, &src, &mut sources);
    if sources.is_empty() {
        fail(&format!("no C++ sources found under {}", src.display()));
    }

    // The bridge compiles on its own while the core does.
    let bridge_dir = out_dir.join("bridge");
    let bridge = spawn_bridge(&src, &bridge_dir);
    let objects = compile_all(&compiler, &src, &sources, &out_dir);
    let library = out_dir.join(format!("lib{}.a", LIBRARY));
    archive(&ar, &library, &objects);
    choose_bridge(bridge, &src, &bridge_dir, &out_dir);

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={}", LIBRARY);
    println!("cargo:rustc-link-lib=dylib={}", cxx_runtime());
}

/// The crate build.rs makes of src/bridge.rs.
const BRIDGE_CRATE: &str = "morv_derive_bridge";

/// Starts compiling src/bridge.rs, optimised, into a crate of its own: the conversions between
/// rustc's tokens and the core's buffers run on every expansion, and proc macros are mostly
/// built in debug profiles, where they would run several times slower. Nothing when the
/// compiler cannot be started; src/lib.rs then includes the file as a module.
fn spawn_bridge(src: &Path, dir: &Path) -> Option<Child> {
    let rustc = env::var_os("RUSTC")?;
    fs::create_dir_all(dir).ok()?;
    let log = fs::File::create(dir.join("rustc.log")).ok()?;
    let mut command = Command::new(rustc);
    command
        .args(["--crate-name", BRIDGE_CRATE, "--crate-type", "rlib"])
        .args([
            "--edition",
            "2021",
            "-C",
            "opt-level=3",
            "--cap-lints",
            "allow",
        ])
        .arg("--out-dir")
        .arg(dir)
        .arg(src.join("bridge.rs"));
    if let (Ok(target), Ok(host)) = (env::var("TARGET"), env::var("HOST")) {
        if target != host {
            command.arg("--target").arg(target);
        }
    }
    command
        .stdin(Stdio::null())
        .stdout(Stdio::null())
        .stderr(log)
        .spawn()
        .ok()
}

/// Tells src/lib.rs which bridge to use: the optimised crate when it compiled, else the file
/// itself as a module.
fn choose_bridge(bridge: Option<Child>, src: &Path, dir: &Path, out_dir: &Path) {
    let compiled = bridge.map_or(false, |mut child| {
        child.wait().map_or(false, |status| status.success())
    }) && dir.join(format!("lib{}.rlib", BRIDGE_CRATE)).is_file();
    let text = if compiled {
        println!("cargo:rustc-link-search=crate={}", dir.display());
        format!(
            "extern crate {0};\npub use self::{0}::{{derive, Core}};\n",
            BRIDGE_CRATE
        )
    } else {
        format!(
            "include!({:?});\n",
            src.join("bridge.rs").display().to_string()
        )
    };
    let path = out_dir.join("bridge.rs");
    fs::write(&path, text)
        .unwrap_or_else(|e| fail(&format!("cannot write {}: {}", path.display(), e)));
}

fn fail(message: &str) -> ! {
    eprintln!("error: {}", message);
    std::process::exit(1);
}

/// Cargo's job count for this build, else the machine's.
fn jobs() -> usize {
    env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse().ok())
        .or_else(|| std::thread::available_parallelism().ok().map(|n| n.get()))
        .unwrap_or(1)
        .max(1)
}

/// A source below `src/`, by its path relative to `src/` with `/` between the parts.
struct Source {
    relative: String,
    size: u64,
}

fn collect_sources(src: &Path, dir: &Path, out: &mut Vec<Source>) {
    let entries = fs::read_dir(dir)
        .unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e)));
    for entry in entries {
        let path = entry
            .unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e)))
            .path();
        if path.is_dir() {
            collect_sources(src, &path, out);
        } else if path.extension().map_or(false, |ext| ext == "cpp") {
            let parts: Vec<String> = path
                .strip_prefix(src)
                .unwrap_or(&path)
                .components()
                .map(|c| c.as_os_str().to_string_lossy().into_owned())
                .collect();
            let relative = parts.join("/");
            if !TOOLS_ONLY.contains(&relative.as_str()) {
                let size = fs::metadata(&path).map_or(0, |m| m.len());
                out.push(Source { relative, size });
            }
        }
    }
}

struct Compiler {
    cxx: OsString,
    flags: Vec<OsString>,
    jobs: usize,
}

/// One compiler run: its source, object and the file that takes what it prints.
struct Job {
    source: PathBuf,
    object: PathBuf,
    log: PathBuf,
}

/// Runs the jobs, at most `jobs` at a time, each started as soon as a place is free; gives for
/// each whether it succeeded.
fn run_jobs(compiler: &Compiler, jobs: &[Job]) -> Vec<bool> {
    let mut results = vec![false; jobs.len()];
    let mut running: Vec<(usize, Child)> = Vec::new();
    let mut next = 0;
    while next < jobs.len() || !running.is_empty() {
        if next < jobs.len() && running.len() < compiler.jobs {
            let job = &jobs[next];
            let log = fs::File::create(&job.log)
                .unwrap_or_else(|e| fail(&format!("cannot write {}: {}", job.log.display(), e)));
            let child = Command::new(&compiler.cxx)
                .args(&compiler.flags)
                .arg("-c")
                .arg(&job.source)
                .arg("-o")
                .arg(&job.object)
                .stdin(Stdio::null())
                .stdout(Stdio::null())
                .stderr(log)
                .spawn()
                .unwrap_or_else(|e| {
                    fail(&format!(
                        "cannot run the C++ compiler `{}`: {}.\n{}",
                        compiler.cxx.to_string_lossy(),
                        e,
                        COMPILER_HINT
                    ))
                });
            running.push((next, child));
            next += 1;
            continue;
        }
        let mut finished = None;
        for (place, (index, child)) in running.iter_mut().enumerate() {
            match child.try_wait() {
                Ok(Some(status)) => {
                    results[*index] = status.success();
                    finished = Some(place);
                    break;
                }
                Ok(None) => {}
                Err(_) => {
                    finished = Some(place);
                    break;
                }
            }
        }
        match finished {
            Some(place) => {
                running.swap_remove(place);
            }
            None => std::thread::sleep(std::time::Duration::from_millis(2)),
        }
    }
    results
}

const COMPILER_HINT: &str = "morv_derive builds its core with a C++20 compiler (g++ 10 or clang \
                             14 or newer); install one or point the CXX environment variable at it";

/// Compiles every source into its own object, the largest first so that no long compile starts
/// last; gives the objects.
fn compile_all(
    compiler: &Compiler,
    src: &Path,
    sources: &[Source],
    out_dir: &Path,
) -> Vec<PathBuf> {
    let dir = out_dir.join("core");
    // Objects of an earlier build whose source is gone must not end up in the archive.
    let _ = fs::remove_dir_all(&dir);
    fs::create_dir_all(&dir)
        .unwrap_or_else(|e| fail(&format!("cannot create {}: {}", dir.display(), e)));

    let mut by_size: Vec<&Source> = sources.iter().collect();
    // An unstable sort of a plain key: a stable sort by a closure costs the build script a
    // noticeable share of its own compile time, which every clean build waits for.
    by_size.sort_unstable_by_key(|s| (std::cmp::Reverse(s.size), s.relative.clone()));
    let jobs: Vec<Job> = by_size
        .iter()
        .map(|source| {
            let name: String = source
                .relative
                .chars()
                .map(|c| if c == '/' { '-' } else { c })
                .collect();
            let object = dir.join(&name).with_extension("o");
            Job {
                source: src.join(&source.relative),
                log: object.with_extension("log"),
                object,
            }
        })
        .collect();
    let results = run_jobs(compiler, &jobs);

    let mut failures = Vec::new();
    for (job, ok) in jobs.iter().zip(&results) {
        if !ok {
            let printed = fs::read_to_string(&job.log).unwrap_or_default();
            failures.push(format!("{}:\n{}", job.source.display(), printed.trim_end()));
        }
    }
    if !failures.is_empty() {
        check_compiler(compiler, &dir);
        fail(&format!(
            "the C++ core did not compile:\n{}",
            failures.join("\n")
        ));
    }
    jobs.into_iter().map(|job| job.object).collect()
}

/// Once the core failed to compile: a compiler that lacks C++20 is told as such rather than as
/// a wall of errors from the core's sources.
fn check_compiler(compiler: &Compiler, dir: &Path) {
    let probe = dir.join("cxx20_probe.cpp");
    let text = "#include <concepts>\n#include <span>\n\
                template <std::integral T> constexpr T twice(T v) { return v * 2; }\n\
                static_assert(twice(21) == 42);\n\
                int probe(std::span<const int> s) { return static_cast<int>(s.size()); }\n";
    fs::write(&probe, text)
        .unwrap_or_else(|e| fail(&format!("cannot write {}: {}", probe.display(), e)));
    let job = Job {
        object: probe.with_extension("o"),
        log: probe.with_extension("log"),
        source: probe,
    };
    if !run_jobs(compiler, std::slice::from_ref(&job))[0] {
        let printed = fs::read_to_string(&job.log).unwrap_or_default();
        fail(&format!(
            "the C++ compiler `{}` does not compile C++20:\n{}\n{}",
            compiler.cxx.to_string_lossy(),
            printed.trim_end(),
            COMPILER_HINT
        ));
    }
}

fn archive(ar: &OsString, library: &Path, objects: &[PathBuf]) {
    // `ar` adds to an existing archive; start afresh so that removed sources leave no objects.
    let _ = fs::remove_file(library);
    match Command::new(ar)
        .arg("crs")
        .arg(library)
        .args(objects)
        .output()
    {
        Err(e) => fail(&format!(
            "cannot run the archiver `{}`: {}; set AR",
            ar.to_string_lossy(),
            e
        )),
        Ok(output) if !output.status.success() => fail(&format!(
            "`{}` failed to make {}:\n{}",
            ar.to_string_lossy(),
            library.display(),
            String::from_utf8_lossy(&output.stderr).trim_end()
        )),
        Ok(_) => {}
    }
}

/// The C++ standard library that `c++` links by default on the target.
fn cxx_runtime() -> &'static str {
    let target = env::var("TARGET").unwrap_or_default();
    if target.contains("apple") || target.contains("freebsd") || target.contains("openbsd") {
        "c++"
    } else {
        "stdc++"
    }
}
