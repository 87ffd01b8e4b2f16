#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and idle memory of dentaku beside the toolkit's floor (a
# minimal Qt window with one line edit and 17 buttons, bench/window_floor.cpp),
# on a virtual display (Xvfb), several runs each, medians.
#   bench/startup.sh [runs]        (default 11 runs of each, after one warm-up)
# Time: from exec to the window being mapped (bench/startup_probe.cpp).
# Memory: VmRSS a second and a half after the window was mapped.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}

build=${DENTAKU_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  scripts/setup-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target dentaku window-floor startup-probe >/dev/null

results=$(mktemp)
trap 'rm -f "$results"' EXIT
export build runs results
scripts/with-xvfb.sh bash -c '
  set -euo pipefail
  export QT_QPA_PLATFORM=xcb
  probe="$build/bench/startup-probe"
  # One warm-up each (shared libraries and font caches into the page cache),
  # then the runs, taking the two programs in turn.
  "$probe" "$build/src/dentaku" >/dev/null 2>&1
  "$probe" "$build/bench/window-floor" >/dev/null 2>&1
  for ((i = 0; i < runs; i++)); do
    echo "dentaku $("$probe" "$build/src/dentaku" 2>/dev/null)" >>"$results"
    echo "floor $("$probe" "$build/bench/window-floor" 2>/dev/null)" >>"$results"
  done
'

median() { # program field
  grep "^$1 " "$results" | sed -n "s/.*$2=\([0-9.]*\).*/\1/p" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
d_ms=$(median dentaku shown_ms) f_ms=$(median floor shown_ms)
d_kib=$(median dentaku rss_kib) f_kib=$(median floor rss_kib)
echo "$runs runs each, medians (Xvfb, $(nproc) cores):"
printf '%-10s %18s %18s\n' "" "exec to shown (ms)" "idle RSS (KiB)"
printf '%-10s %18s %18s\n' dentaku "$d_ms" "$d_kib" floor "$f_ms" "$f_kib"
awk -v dm="$d_ms" -v fm="$f_ms" -v dk="$d_kib" -v fk="$f_kib" 'BEGIN {
  printf "dentaku / floor: start-up %.2fx (target 1.3x), memory %.2fx (target 1.2x)\n", dm / fm, dk / fk
}'
if grep -v 'exit=0' "$results" >/dev/null; then
  echo "warning: some runs did not end with exit code 0:" >&2
  grep -v 'exit=0' "$results" >&2
fi
