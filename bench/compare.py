#!/usr/bin/env python3
"""Times the generated crates side by side and prints medians, overheads and ratios.

Run by bench/run after the crates are generated; see bench/README.md. Within a group every
round runs each command once, the order rotating from round to round, so that a drift of the
machine (heat, other load, the page cache) falls on all commands alike. Overheads are medians
of the per-round differences. Peak memory is the largest resident set of any one process of a
command (cargo, rustc, the C++ compiler), as wait4 reports it, the same figure as the
"Maximum resident set size" of /usr/bin/time -v.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import time


class Command:
    def __init__(self, name, argv, cwd, env, prepare):
        self.name = name
        self.argv = argv
        self.cwd = cwd
        self.env = env
        self.prepare = prepare
        self.seconds = []
        self.cpu = []
        self.peak_kb = []


def run_once(command, log_path):
    command.prepare()
    with open(log_path, "ab") as log:
        start = time.perf_counter()
        process = subprocess.Popen(command.argv, cwd=command.cwd, env=command.env,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        with open(log_path, errors="replace") as log:
            tail = log.read()[-4000:]
        sys.exit("bench: `%s` failed in %s (exit %d):\n%s"
                 % (" ".join(command.argv), command.cwd, process.returncode, tail))
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def run_group(title, commands, rounds, warmup, logs):
    print("%s: %d rounds (after %d warm-up), alternating" % (title, rounds, warmup), flush=True)
    for r in range(warmup + rounds):
        shift = r % len(commands)
        for command in commands[shift:] + commands[:shift]:
            seconds, cpu, peak = run_once(command, os.path.join(logs, command.name + ".log"))
            if r >= warmup:
                command.seconds.append(seconds)
                command.cpu.append(cpu)
                command.peak_kb.append(peak)


def median(values):
    return statistics.median(values)


def paired(a, b, what="seconds"):
    """The median over rounds of a's time less b's (wall time, or "cpu" time)."""
    return median([x - y for x, y in zip(getattr(a, what), getattr(b, what))])


def print_table(commands):
    print("  %-34s %9s %9s %9s %9s %10s" % ("command", "wall", "min", "max", "CPU", "peak RSS"))
    for c in commands:
        print("  %-34s %8.3fs %8.3fs %8.3fs %8.3fs %7.0f MB" % (
            c.name, median(c.seconds), min(c.seconds), max(c.seconds), median(c.cpu),
            median(c.peak_kb) / 1024))


class Verdicts:
    def __init__(self):
        self.lines = []

    def add(self, what, value, limit, shown):
        met = value <= limit
        self.lines.append("  %-58s %s  %s" % (what, shown, "met" if met else "MISSED"))
        return met


def cargo_env(build, target, incremental):
    env = dict(os.environ)
    env["CARGO_HOME"] = os.path.join(build, "cargo-home")
    env["CARGO_TARGET_DIR"] = target
    # Cargo's coloured progress bar is noise in the logs.
    env["CARGO_TERM_COLOR"] = "never"
    env["CARGO_TERM_PROGRESS_WHEN"] = "never"
    if not incremental:
        env["CARGO_INCREMENTAL"] = "0"
    return env


def clean_group(options, verdicts):
    crates = os.path.join(options.build, "crates", "clean")
    commands = {}
    for form in ("hand", "hand_morvane", "morv", "thiserror"):
        target = os.path.join(options.build, "target-clean", form)

        def prepare(target=target):
            shutil.rmtree(target, ignore_errors=True)

        commands[form] = Command(form, [options.cargo, "build", "--offline"],
                                 os.path.join(crates, form),
                                 cargo_env(options.build, target, incremental=True), prepare)
    ordered = list(commands.values())
    run_group("a. Clean debug `cargo build` of a crate with one 10-variant enum", ordered,
              options.clean_rounds, 1, options.logs)
    print_table(ordered)
    ours = paired(commands["morv"], commands["hand_morvane"])
    theirs = paired(commands["thiserror"], commands["hand"])
    ours_cpu = paired(commands["morv"], commands["hand_morvane"], "cpu")
    theirs_cpu = paired(commands["thiserror"], commands["hand"], "cpu")
    print("  overhead over hand-written, wall: morv %+.3f s (over hand_morvane), thiserror "
          "%+.3f s (over hand); CPU: morv %+.3f s, thiserror %+.3f s"
          % (ours, theirs, ours_cpu, theirs_cpu))
    ratio = ours / theirs
    print("  ours / thiserror: %.2f in wall time, %.2f in CPU time\n"
          % (ratio, ours_cpu / theirs_cpu), flush=True)
    verdicts.add("clean-build overhead, ours / thiserror (<= 0.5, aim 0.33)", ratio, 0.5,
                 "%.2f" % ratio)


def check_commands(options, set_name, forms, expand_only=False):
    crates = os.path.join(options.build, "crates", set_name)
    # One target directory for every checked crate: the dependencies are built once, in the
    # warm-up round, and each timed run checks only the generated crate.
    env = cargo_env(options.build, os.path.join(options.build, "target-check"), incremental=False)
    if expand_only:
        env = cargo_env(options.build, os.path.join(options.build, "target-expand"),
                        incremental=False)
        env["RUSTC_WRAPPER"] = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "expand-only")
    commands = {}
    for form in forms:
        directory = os.path.join(crates, form)

        def prepare(lib=os.path.join(directory, "src", "lib.rs")):
            os.utime(lib)

        commands[form] = Command("%s %s" % (set_name, form), [options.cargo, "check", "--offline"],
                                 directory, env, prepare)
    return commands


def check_group(options, verdicts):
    shares = []
    for n in options.enums:
        set_name = "check-%d" % n
        commands = check_commands(options, set_name, ("hand", "pasted", "morv", "thiserror"))
        ordered = list(commands.values())
        run_group("b. `cargo check` of %d enums of 10 variants" % n, ordered,
                  options.check_rounds, 1, options.logs)
        print_table(ordered)
        # The same crates again, stopped after name resolution: what sets the derive apart from
        # its pasted expansion is all done by then, and the type checking left out (the same
        # for both, and the bulk of the time) is what makes the full check's times scatter.
        expansion = check_commands(options, set_name, ("pasted", "morv", "hand", "thiserror"),
                                   expand_only=True)
        for c in expansion.values():
            c.name += " (expansion)"
        expanded = list(expansion.values())
        run_group("   the same crates, stopped after name resolution", expanded,
                  options.scale_rounds, 1, options.logs)
        print_table(expanded)
        # rustc checks a crate on one thread, so its CPU time is the wall time of an idle
        # machine, and other load lengthens it less.
        macro = paired(expansion["morv"], expansion["pasted"], "cpu")
        theirs = paired(commands["thiserror"], commands["hand"], "cpu")
        full_macro = paired(commands["morv"], commands["pasted"], "cpu")
        their_expansion = paired(expansion["thiserror"], expansion["hand"], "cpu")
        share = macro / median(commands["morv"].cpu)
        print("  per derive, CPU time: our macro (morv - pasted, expansion) %.3f ms "
              "[full check: %.3f ms]; thiserror (thiserror - hand, full check) %.3f ms "
              "[expansion: %.3f ms]" % (macro / n * 1e3, full_macro / n * 1e3,
                                        theirs / n * 1e3, their_expansion / n * 1e3))
        ratio = macro / theirs
        print("  per-derive cost, ours / thiserror: %.3f; the macro's share of the check: "
              "%.1f %%\n" % (ratio, 100 * share), flush=True)
        shares.append((n, ratio, share))
    if shares:
        n, ratio, share = shares[-1]
        verdicts.add("per-derive cost, ours / thiserror, N = %d (<= 0.2)" % n, ratio, 0.2,
                     "%.3f" % ratio)
        verdicts.add("macro's share of `cargo check`, N = %d (< 5 %%)" % n, share, 0.05,
                     "%.1f %%" % (100 * share))


def scale_group(options, verdicts):
    macro = {}
    for v in options.variants:
        set_name = "scale-%d" % v
        commands = check_commands(options, set_name, ("pasted", "morv"), expand_only=True)
        ordered = list(commands.values())
        run_group("c. Expansion of one enum of %d variants (`cargo check` stopped after name "
                  "resolution)" % v, ordered, options.scale_rounds, 1, options.logs)
        print_table(ordered)
        macro[v] = paired(commands["morv"], commands["pasted"], "cpu")
        print("  the macro's share (morv - pasted), CPU: %.3f s, %.1f us per variant\n"
              % (macro[v], macro[v] / v * 1e6), flush=True)
    if len(macro) >= 2:
        small, large = min(macro), max(macro)
        growth = macro[large] / macro[small]
        limit = 1.25 * large / small
        verdicts.add("macro's share, %d variants / %d variants (<= %.0f)"
                     % (large, small, limit), growth, limit, "%.1f" % growth)


def core_group(options):
    out = os.path.join(options.build, "core-bench.json")
    print("d. The C++ core alone (Google Benchmark)", flush=True)
    done = subprocess.run([options.core_bench, "--benchmark_out=" + out,
                           "--benchmark_out_format=json",
                           "--benchmark_min_time=%s" % options.core_min_time])
    if done.returncode != 0:
        sys.exit("bench: %s failed" % options.core_bench)
    with open(out) as f:
        results = json.load(f)["benchmarks"]
    print("\n  %-24s %-28s %12s %12s" % ("benchmark", "input", "time", "tokens/s"))
    for b in results:
        rate = b.get("items_per_second")
        unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        print("  %-24s %-28s %9.3f ms %12s" % (
            b["name"].split("/")[0], b.get("label", ""), b["real_time"] * unit * 1e3,
            "%.1f M" % (rate / 1e6) if rate else "-"))
    print(flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--cargo", default=os.environ.get("CARGO", "cargo"))
    parser.add_argument("--core-bench")
    parser.add_argument("--core-min-time", default="0.2")
    parser.add_argument("--groups", default="clean,check,scale,core")
    parser.add_argument("--enums", default="200,800")
    parser.add_argument("--variants", default="1000,5000,20000")
    parser.add_argument("--clean-rounds", type=int, default=5)
    parser.add_argument("--check-rounds", type=int, default=3)
    parser.add_argument("--scale-rounds", type=int, default=5)
    options = parser.parse_args()
    options.build = os.path.abspath(options.build)
    options.enums = [int(x) for x in options.enums.split(",") if x]
    options.variants = [int(x) for x in options.variants.split(",") if x]
    options.logs = os.path.join(options.build, "logs")
    os.makedirs(options.logs, exist_ok=True)
    groups = options.groups.split(",")

    verdicts = Verdicts()
    started = time.perf_counter()
    if "core" in groups and options.core_bench:
        core_group(options)
    if "clean" in groups:
        clean_group(options, verdicts)
    if "check" in groups:
        check_group(options, verdicts)
    if "scale" in groups:
        scale_group(options, verdicts)
    print("Targets (each a ratio from this one run):")
    print("\n".join(verdicts.lines))
    print("bench: %.0f s in all; logs in %s" % (time.perf_counter() - started, options.logs))


if __name__ == "__main__":
    main()
