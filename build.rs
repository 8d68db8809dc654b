//! Builds the C++ core: every `.cpp` under `src/` compiled in parallel into one static library,
//! linked into the proc macro together with the C++ standard library.
//!
//! Honours `CXX` (default `c++`), `CXXFLAGS` and `AR` (default `ar`). The core is always built
//! optimised: proc macros are mostly built in debug profiles, and an unoptimised core would slow
//! every user's compile.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

const LIBRARY: &str = "morv_core";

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
    flags.extend(
        ["-std=c++20", "-O2", "-fPIC", "-DNDEBUG"]
            .iter()
            .map(OsString::from),
    );
    flags.push(OsString::from("-I"));
    flags.push(src.clone().into_os_string());
    // The user's flags come last so that they can override ours.
    if let Ok(extra) = env::var("CXXFLAGS") {
        flags.extend(extra.split_whitespace().map(OsString::from));
    }

    check_compiler(&cxx, &flags, &out_dir);

    let mut sources = Vec::new();
    collect_sources(&src, &mut sources);
    sources.sort();
    if sources.is_empty() {
        fail(&format!("no C++ sources found under {}", src.display()));
    }

    let objects = compile_all(&cxx, &flags, &src, &sources, &out_dir.join("obj"));
    let library = out_dir.join(format!("lib{}.a", LIBRARY));
    archive(&ar, &library, &objects);

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={}", LIBRARY);
    println!("cargo:rustc-link-lib=dylib={}", cxx_runtime());
}

fn fail(message: &str) -> ! {
    eprintln!("error: {}", message);
    std::process::exit(1);
}

fn describe(program: &OsString) -> String {
    program.to_string_lossy().into_owned()
}

fn stderr_text(output: &Output) -> String {
    String::from_utf8_lossy(&output.stderr)
        .trim_end()
        .to_string()
}

/// Compiles a tiny C++20 translation unit first, so that a missing or too old compiler is told
/// as such rather than as a wall of errors from the core's sources.
fn check_compiler(cxx: &OsString, flags: &[OsString], out_dir: &Path) {
    let probe = out_dir.join("cxx20_probe.cpp");
    let object = out_dir.join("cxx20_probe.o");
    let text = "#include <concepts>\n#include <span>\n\
                template <std::integral T> constexpr T twice(T v) { return v * 2; }\n\
                static_assert(twice(21) == 42);\n\
                int probe(std::span<const int> s) { return static_cast<int>(s.size()); }\n";
    fs::write(&probe, text)
        .unwrap_or_else(|e| fail(&format!("cannot write {}: {}", probe.display(), e)));
    let hint = "morv_derive builds its core with a C++20 compiler (g++ 10 or clang 14 or newer); \
                install one or point the CXX environment variable at it";
    match Command::new(cxx)
        .args(flags)
        .arg("-c")
        .arg(&probe)
        .arg("-o")
        .arg(&object)
        .output()
    {
        Err(e) => fail(&format!(
            "cannot run the C++ compiler `{}`: {}.\n{}",
            describe(cxx),
            e,
            hint
        )),
        Ok(output) if !output.status.success() => fail(&format!(
            "the C++ compiler `{}` does not compile C++20:\n{}\n{}",
            describe(cxx),
            stderr_text(&output),
            hint
        )),
        Ok(_) => {}
    }
}

fn collect_sources(dir: &Path, out: &mut Vec<PathBuf>) {
    let entries = fs::read_dir(dir)
        .unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e)));
    for entry in entries {
        let path = entry
            .unwrap_or_else(|e| fail(&format!("cannot read {}: {}", dir.display(), e)))
            .path();
        if path.is_dir() {
            collect_sources(&path, out);
        } else if path.extension().map_or(false, |ext| ext == "cpp") {
            out.push(path);
        }
    }
}

/// One object per source, named after its path below `src/` so that equal file names in
/// different folders do not collide.
fn object_path(src: &Path, source: &Path, obj_dir: &Path) -> PathBuf {
    let relative = source.strip_prefix(src).unwrap_or(source);
    let name: String = relative
        .to_string_lossy()
        .chars()
        .map(|c| if c == '/' || c == '\\' { '-' } else { c })
        .collect();
    obj_dir.join(name).with_extension("o")
}

fn compile_all(
    cxx: &OsString,
    flags: &[OsString],
    src: &Path,
    sources: &[PathBuf],
    obj_dir: &Path,
) -> Vec<PathBuf> {
    fs::create_dir_all(obj_dir)
        .unwrap_or_else(|e| fail(&format!("cannot create {}: {}", obj_dir.display(), e)));
    let jobs = thread::available_parallelism()
        .map_or(1, |n| n.get())
        .min(sources.len());
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());

    thread::scope(|scope| {
        for _ in 0..jobs {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let source = match sources.get(i) {
                    Some(source) => source,
                    None => break,
                };
                let object = object_path(src, source, obj_dir);
                let result = Command::new(cxx)
                    .args(flags)
                    .arg("-c")
                    .arg(source)
                    .arg("-o")
                    .arg(&object)
                    .output();
                let failure = match result {
                    Err(e) => Some(format!("cannot run `{}`: {}", describe(cxx), e)),
                    Ok(output) if !output.status.success() => {
                        Some(format!("{}:\n{}", source.display(), stderr_text(&output)))
                    }
                    Ok(_) => None,
                };
                if let Some(failure) = failure {
                    failures
                        .lock()
                        .unwrap_or_else(|e| e.into_inner())
                        .push(failure);
                }
            });
        }
    });

    let failures = failures.into_inner().unwrap_or_else(|e| e.into_inner());
    if !failures.is_empty() {
        fail(&format!(
            "the C++ core did not compile:\n{}",
            failures.join("\n")
        ));
    }
    sources
        .iter()
        .map(|source| object_path(src, source, obj_dir))
        .collect()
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
            describe(ar),
            e
        )),
        Ok(output) if !output.status.success() => fail(&format!(
            "`{}` failed to make {}:\n{}",
            describe(ar),
            library.display(),
            stderr_text(&output)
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
