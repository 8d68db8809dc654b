#!/usr/bin/env python3
"""Writes the crates that bench/run measures.

Every crate holds the same error enums in one of five forms:

  morv           #[derive(Morv)] with #[morv(display = ...)] and #[cause]
  thiserror      #[derive(thiserror::Error)] with #[error(...)] and #[source]
  hand           Display and std::error::Error written by hand (thiserror's floor)
  hand_morvane   Display and morvane::Morv written by hand (the clean build's floor for ours)
  pasted         the inspector's expansion of each enum pasted as source (the floor of ours)

Each enum has `variants` variants in three shapes that repeat: a struct variant with a
two-argument message, a tuple variant with a one-argument message, and a struct variant with
a one-argument message; every variant has a cause field. Causes are std::io::Error,
std::num::ParseIntError, std::fmt::Error or, from the second enum on, the enum before it, so
that the causes chain as they do in real code.

Usage: gen.py --inspector PATH OUT_DIR SET...
  where each SET is clean, check-N (N enums of 10 variants) or scale-V (one enum of V variants).
"""

import argparse
import os
import subprocess
import sys

FORMS = ("morv", "thiserror", "hand", "hand_morvane", "pasted")
SETS = {
    "clean": ("hand", "hand_morvane", "morv", "thiserror"),
    "check": ("hand", "pasted", "morv", "thiserror"),
    "scale": ("pasted", "morv"),
}


class Variant:
    def __init__(self, enum_index, k):
        causes = ["std::io::Error", "std::num::ParseIntError", "std::fmt::Error"]
        if enum_index > 0:
            causes.append("E%d" % (enum_index - 1))
        self.cause_type = causes[k % len(causes)]
        shape = k % 3
        if shape == 0:
            self.name = "Read%d" % k
            self.tuple = False
            self.fields = [("path", "String"), ("line", "u32"), ("source", self.cause_type)]
            self.message = "cannot read {} at line {}"
            self.args = ["path", "line"]
        elif shape == 1:
            self.name = "Parse%d" % k
            self.tuple = True
            self.fields = [("0", "String"), ("1", self.cause_type)]
            self.message = "bad value {} in entry %d" % k
            self.args = ["0"]
        else:
            self.name = "Open%d" % k
            self.tuple = False
            self.fields = [("name", "String"), ("cause", self.cause_type)]
            self.message = "cannot open {}"
            self.args = ["name"]
        self.cause = self.fields[-1][0]


def enum_variants(enum_index, count):
    return [Variant(enum_index, k) for k in range(count)]


def field_list(v, attribute):
    """The variant's fields, the cause marked with `attribute` (or nothing)."""
    parts = []
    for name, ty in v.fields:
        mark = attribute + " " if attribute and name == v.cause else ""
        parts.append(mark + ty if v.tuple else "%s%s: %s" % (mark, name, ty))
    return ("(%s)" if v.tuple else " { %s }") % ", ".join(parts)


def definition(name, variants, form):
    """The enum as written in a crate of `form` (the pasted form writes no helper attribute)."""
    derive = {"morv": "Debug, Morv", "thiserror": "Debug, Error"}.get(form, "Debug")
    lines = ["#[derive(%s)]" % derive, "pub enum %s {" % name]
    for v in variants:
        if form == "morv":
            args = "".join(", " + a for a in v.args)
            lines.append('    #[morv(display = "%s"%s)]' % (v.message, args))
            lines.append("    %s%s," % (v.name, field_list(v, "#[cause]")))
        elif form == "thiserror":
            message = v.message
            for a in v.args:
                message = message.replace("{}", "{%s}" % a, 1)
            lines.append('    #[error("%s")]' % message)
            lines.append("    %s%s," % (v.name, field_list(v, "#[source]")))
        else:
            lines.append("    %s%s," % (v.name, field_list(v, None)))
    lines.append("}")
    return "\n".join(lines) + "\n"


def pattern(name, v, wanted):
    """A pattern that binds the fields in `wanted` by their names (tuple fields as f0, f1)."""
    if v.tuple:
        parts = ["f" + n if n in wanted else "_" for n, _ in v.fields]
        return "%s::%s(%s)" % (name, v.name, ", ".join(parts))
    bound = [n for n, _ in v.fields if n in wanted]
    return "%s::%s { %s.. }" % (name, v.name, "".join(b + ", " for b in bound))


def binding(v, field):
    return "f" + field if v.tuple else field


def hand_display(name, variants):
    arms = []
    for v in variants:
        args = "".join(", " + binding(v, a) for a in v.args)
        arms.append('            %s => write!(f, "%s"%s),' % (pattern(name, v, v.args), v.message, args))
    return (
        "impl std::fmt::Display for %s {\n"
        "    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {\n"
        "        match self {\n%s\n        }\n    }\n}\n" % (name, "\n".join(arms))
    )


def hand_std_error(name, variants):
    arms = "\n".join(
        "            %s => Some(%s)," % (pattern(name, v, [v.cause]), binding(v, v.cause))
        for v in variants
    )
    return (
        "impl std::error::Error for %s {\n"
        "    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {\n"
        "        match self {\n%s\n        }\n    }\n}\n" % (name, arms)
    )


def hand_morvane(name, variants):
    arms = "\n".join(
        "            %s => Some(morvane::AsMorv::as_morv(%s)),"
        % (pattern(name, v, [v.cause]), binding(v, v.cause))
        for v in variants
    )
    return (
        "impl morvane::Morv for %s {\n"
        "    fn name(&self) -> Option<&str> {\n"
        '        Some(concat!(module_path!(), "::", "%s"))\n'
        "    }\n"
        "    fn cause(&self) -> Option<&dyn morvane::Morv> {\n"
        "        match self {\n%s\n        }\n    }\n}\n" % (name, name, arms)
    )


def expansion(inspector, text):
    done = subprocess.run([inspector], input=text, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("gen.py: the inspector failed on a generated enum:\n" + done.stderr)
    return done.stdout


def source(form, enums, inspector):
    header = {
        "morv": "use morv_derive::Morv;\n",
        "thiserror": "use thiserror::Error;\n",
    }.get(form, "")
    # The pasted expansion keeps the derive's parentheses, which the lint would flag.
    out = ["// Generated by bench/gen.py.\n#![allow(dead_code, unused_parens)]\n", header]
    for name, variants in enums:
        if form == "pasted":
            out.append(definition(name, variants, "pasted"))
            # The derive receives the definition without its derive attribute.
            body = definition(name, variants, "morv").split("\n", 1)[1]
            out.append(expansion(inspector, body) + "\n")
        else:
            out.append(definition(name, variants, form))
            if form == "hand":
                out.append(hand_display(name, variants) + hand_std_error(name, variants))
            elif form == "hand_morvane":
                out.append(hand_display(name, variants) + hand_morvane(name, variants))
    return "\n".join(out)


def manifest(crate, form):
    # By version, from the registry bench/run sets up, as a user's crate depends on them.
    deps = []
    if form in ("morv", "pasted", "hand_morvane"):
        deps.append('morvane = "0.1"')
    if form == "morv":
        deps.append('morv_derive = "0.1"')
    if form == "thiserror":
        deps.append('thiserror = "1"')
    return (
        '[package]\nname = "%s"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n\n'
        "[workspace]\n\n[dependencies]\n%s\n" % (crate, "\n".join(deps))
    )


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that a second run of the bench reuses its builds."""
    try:
        with open(path) as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w") as f:
        f.write(text)


def write_crate(directory, crate, form, enums, inspector):
    os.makedirs(os.path.join(directory, "src"), exist_ok=True)
    write_if_changed(os.path.join(directory, "Cargo.toml"), manifest(crate, form))
    write_if_changed(os.path.join(directory, "src", "lib.rs"), source(form, enums, inspector))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--inspector", required=True)
    parser.add_argument("out")
    parser.add_argument("sets", nargs="+")
    options = parser.parse_args()
    for name in options.sets:
        kind, _, size = name.partition("-")
        if kind not in SETS or (kind == "clean") != (size == ""):
            sys.exit("gen.py: unknown set %s" % name)
        if kind == "clean":
            enums = [("E0", enum_variants(0, 10))]
        elif kind == "check":
            enums = [("E%d" % i, enum_variants(i, 10)) for i in range(int(size))]
        else:
            enums = [("E0", enum_variants(0, int(size)))]
        for form in SETS[kind]:
            crate = "bench_%s_%s" % (name.replace("-", "_"), form)
            write_crate(os.path.join(options.out, name, form), crate, form, enums,
                        options.inspector)


if __name__ == "__main__":
    main()
