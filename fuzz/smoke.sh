#!/usr/bin/env bash
# One bounded fuzz run: smoke.sh TARGET SEED_CORPUS WORK_DIR SECONDS [LIBFUZZER_ARGS...]
#
# The seed corpus is copied, so that the run grows its own corpus and the committed one stays
# as it is. Any crash, leak, sanitizer finding or broken invariant makes the run fail, with the
# input that caused it kept in WORK_DIR. Prints the executions and the corpus size at the end,
# and keeps that line in WORK_DIR/summary.
set -uo pipefail

target=$1 seeds=$2 work=$3 seconds=$4
shift 4
name=$(basename "$target")

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$seeds"/* "$work/corpus/" 2> /dev/null || true

"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" \
  > "$work/log" 2>&1
status=$?

runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/log" | grep -oE '[0-9]+$' | tail -n 1)
corpus=$(find "$work/corpus" -type f | wc -l)
if ((status != 0)); then
  tail -n 60 "$work/log"
  echo "$name: FAILED (exit $status) after ${runs:-?} executions; input kept in $work/artifacts/"
  exit 1
fi
echo "$name: ${runs:-?} executions in ${seconds} s, 0 crashes, corpus ${corpus} inputs" |
  tee "$work/summary"
