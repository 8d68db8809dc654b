#!/usr/bin/env python3
"""Writes seed inputs for the source fuzzer: type definitions taken from Debian's packaged
crates (as plain input text; crates that implement macros are left out), one per file.

Usage: fuzz/extract_corpus.py [REGISTRY [OUT_DIR [COUNT]]]
Defaults: /usr/share/cargo/registry, fuzz/corpus/source, 160. Files already in OUT_DIR whose
names do not start with `crate-` (the hand-written seeds) are kept. With MORV_EXPAND naming the
inspector, definitions that do not parse (macro input such as bitflags!) are left out.
"""
import hashlib
import os
import re
import subprocess
import sys

CRATES = (
    "libc", "gimli", "object", "regex-syntax", "chrono", "tokio", "clap", "nom", "hashbrown",
    "indexmap", "rand", "rayon-core", "serde_json", "toml", "uuid", "petgraph", "crossbeam-channel",
    "futures-util", "bytes", "log", "backtrace", "smallvec", "typenum", "num-traits", "bitflags",
    "rkyv", "memchr", "aho-corasick", "regex", "mio", "socket2", "rustix", "linux-raw-sys",
    "addr2line", "cpp_demangle", "env_logger", "humantime", "io-lifetimes", "miniz_oxide",
    "parking_lot_core", "slog", "tinyvec", "unicode-segmentation", "value-bag",
)
MAX_BYTES = 3000
START = re.compile(r"^(\s*)(pub(\([^)]*\))?\s+)?(struct|enum|union)\s+[A-Za-z_]\w*")


def definitions(text):
    lines = text.split("\n")
    for i, line in enumerate(lines):
        m = START.match(line)
        if not m:
            continue
        indent = m.group(1)
        # The attributes and doc comments right above.
        first = i
        while first > 0 and lines[first - 1].strip().startswith(("#[", "///")):
            first -= 1
        body = "\n".join(lines[first:])
        end = definition_end(body, len("\n".join(lines[first:i])))
        if end is not None and end <= MAX_BYTES:
            yield body[:end] + "\n"


def definition_end(text, start):
    """The offset just past the definition starting at `start`: its closing brace or `;` at depth 0."""
    depth = 0
    i = start
    while i < len(text) and i - start < MAX_BYTES:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            i = text.find("\n", i)
            if i < 0:
                return None
            continue
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0 and c == "}":
                return i + 1
        elif c == ";" and depth == 0:
            return i + 1
        i += 1
    return None


def parse_fails(inspector, definition):
    run = subprocess.run([inspector], input=definition.encode(), capture_output=True)
    return run.returncode == 2 or b"Failed to parse" in run.stderr


def main():
    registry = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/cargo/registry"
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "corpus", "source")
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 160
    found = {}
    for entry in sorted(os.listdir(registry)):
        crate = entry.rsplit("-", 1)[0]
        if crate not in CRATES:
            continue
        for folder, _, files in sorted(os.walk(os.path.join(registry, entry))):
            for name in sorted(files):
                if not name.endswith(".rs"):
                    continue
                try:
                    text = open(os.path.join(folder, name), encoding="utf-8").read()
                except (UnicodeDecodeError, OSError):
                    continue
                for definition in definitions(text):
                    # Vary the shapes: one definition per distinct opening line per crate.
                    key = (crate, definition.split("{")[0].split("(")[0].strip()[-40:])
                    found.setdefault(key, definition)
    inspector = os.environ.get("MORV_EXPAND")
    candidates = sorted(found.values(), key=lambda d: hashlib.sha1(d.encode()).hexdigest())
    chosen = []
    for definition in candidates:
        if len(chosen) == count:
            break
        if inspector and parse_fails(inspector, definition):
            continue
        chosen.append(definition)
    for old in os.listdir(out):
        if old.startswith("crate-"):
            os.remove(os.path.join(out, old))
    for definition in chosen:
        digest = hashlib.sha1(definition.encode()).hexdigest()[:12]
        with open(os.path.join(out, "crate-" + digest + ".rs"), "w", encoding="utf-8") as f:
            f.write(definition)
    print(f"{len(chosen)} definitions from {len(found)} found")


if __name__ == "__main__":
    main()
