#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The software extended type with its 128-bit integers as two 64-bit halves
# (as on 32-bit processors) beside the same type on the compiler's
# unsigned __int128, on x86-64, in one run: extended-bench and
# extended-bench-halves from the default build, taking turns for ROUNDS rounds
# (5 by default), each operation's median per round; the ratio halves / __int128
# of the medians of all rounds. Target: at most 2.00 for every operation.
#
#   bench/extended_halves.sh [rounds] [build]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${2:-build}
cmake --build "$build" --target extended-bench extended-bench-halves >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for i in $(seq "$rounds"); do
  "$build/bench/extended-bench" --benchmark_filter='SoftExtended$' --benchmark_min_time=0.2 \
    --benchmark_format=json >"$out/int128-$i.json"
  "$build/bench/extended-bench-halves" --benchmark_min_time=0.2 \
    --benchmark_format=json >"$out/halves-$i.json"
done
/usr/bin/python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
def times(kind, suffix):
    t = {}
    for i in range(1, rounds + 1):
        for b in json.load(open(f"{out}/{kind}-{i}.json"))["benchmarks"]:
            t.setdefault(b["name"][: -len(suffix)], []).append(b["cpu_time"])
    return {k: statistics.median(v) for k, v in t.items()}
native = times("int128", "SoftExtended")
halves = times("halves", "SoftExtendedHalves")
worst = 0
print("%-16s %14s %14s %7s" % ("operation", "__int128 ns", "halves ns", "ratio"))
for name in native:
    r = halves[name] / native[name]
    worst = max(worst, r)
    print("%-16s %14.0f %14.0f %7.2f" % (name[3:], native[name], halves[name], r))
print("largest ratio %.2f (target 2.00)" % worst)
PY
