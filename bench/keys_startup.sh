#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# keys_startup.sh [ROUNDS] [BUILD]: the wall time and resident memory of
# `dentaku-keys 1 + 2 =` beside a C++ "hello" built with the same compiler and
# flags (hello-floor), in interleaved rounds (31 by default) from BUILD (build/
# by default). Prints the medians, their ratio, and each program's largest
# resident set (GNU time's %M). Targets: at most 2.00x the floor's time,
# at most 4096 KiB.
set -euo pipefail
rounds=${1:-31}
build=${2:-build}
keys=$build/src/dentaku-keys
hello=$build/bench/hello-floor
for program in "$keys" "$hello"; do
  [ -x "$program" ] || { echo "keys_startup.sh: no $program (build it first)" >&2; exit 2; }
done

# One run's wall time in microseconds (bash's own clock: no process of its own).
run_us() {
  local start end
  start=${EPOCHREALTIME/./}
  "$@" >/dev/null
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

keys_times=() hello_times=()
for _ in 1 2 3; do # warm the page cache
  "$keys" 1 + 2 = >/dev/null
  "$hello" >/dev/null
done
for ((i = 0; i < rounds; i++)); do
  keys_times+=("$(run_us "$keys" 1 + 2 =)")
  hello_times+=("$(run_us "$hello")")
done
keys_median=$(printf '%s\n' "${keys_times[@]}" | median)
hello_median=$(printf '%s\n' "${hello_times[@]}" | median)
keys_rss=$(/usr/bin/time -f %M "$keys" 1 + 2 = 2>&1 >/dev/null | tail -n 1)
hello_rss=$(/usr/bin/time -f %M "$hello" 2>&1 >/dev/null | tail -n 1)
echo "dentaku-keys 1 + 2 =: median ${keys_median} us, max RSS ${keys_rss} KiB"
echo "hello-floor:          median ${hello_median} us, max RSS ${hello_rss} KiB"
awk -v k="$keys_median" -v h="$hello_median" 'BEGIN {printf "time ratio: %.2fx the floor (%d rounds)\n", k / h, '"$rounds"'}'
