#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and idle memory of dentaku beside the toolkit's floor (a
# minimal Qt window with one line edit and 17 buttons, bench/qt/window_floor.cpp),
# on a virtual display (Xvfb), as a desktop session starts them.
#   bench/qt/startup.sh [rounds] [name=program...]
# Each round starts the floor, dentaku and every further program given (for
# instance before=<a build of an older commit>/src/dentaku) one after the
# other, so all of them see the same machine load; 30 rounds by default, after
# one warm-up run of each. Medians, and their ratio to the floor's, of:
#   mapped   exec to the window being mapped,
#   painted  exec to the first paint into it (bench/qt/startup_probe.cpp),
#   RSS      VmRSS a second and a half after the first paint,
#   CPU      processor time of the whole run, closing included (the figure
#            least disturbed by other work on the machine).
# Three rows, each on its own display:
#   session bus         a private session bus (dbus-run-session), as a desktop has;
#   + accessibility bus the same with the accessibility bus launcher running
#                       (at-spi-bus-launcher), as GNOME and KDE sessions have;
#   no session bus      DBUS_SESSION_BUS_ADDRESS names a socket where nothing
#                       listens (nothing is autolaunched).
# Every program started has a time limit and is ended by its PID.
set -euo pipefail
cd "$(dirname "$0")/../.."

rounds=30
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  rounds=$1
  shift
fi
build=${DENTAKU_BUILD_DIR:-build}
programs=("floor=$build/bench/qt/window-floor" "dentaku=$build/src/dentaku")
for arg; do
  [[ $arg == ?*=?* && -x ${arg#*=} ]] || {
    echo "usage: $0 [rounds] [name=program...]" >&2
    exit 2
  }
  programs+=("$arg")
done

if [ ! -f "$build/CMakeCache.txt" ]; then
  [ "$build" = build ] || { echo "$0: configure $build first" >&2; exit 1; }
  scripts/setup-deps.sh
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target dentaku window-floor startup-probe >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# A run takes about two seconds; a row may take ten times as long.
limit=$((rounds * ${#programs[@]} * 20 + 120))

median() { # results program field
  { grep "^$2 " "$1" || true; } | sed -n "s/.* $3=\([0-9.]*\).*/\1/p" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

report() { # title results
  echo "$1"
  printf '  %-10s %10s %10s %9s %8s %8s %8s %7s %7s\n' "" "mapped ms" "painted ms" "RSS KiB" \
    "CPU ms" "mapped" "painted" "RSS" "CPU"
  local name field values=()
  for program in "${programs[@]}"; do
    name=${program%%=*}
    values=("$name")
    for field in mapped_ms painted_ms rss_kib cpu_ms; do
      values+=("$(median "$2" "$name" "$field")" "$(median "$2" floor "$field")")
    done
    awk -v n="${values[0]}" -v m="${values[1]}" -v fm="${values[2]}" -v p="${values[3]}" \
      -v fp="${values[4]}" -v r="${values[5]}" -v fr="${values[6]}" -v c="${values[7]}" \
      -v fc="${values[8]}" 'BEGIN {
      printf "  %-10s %10.1f %10.1f %9d %8.1f %7.3fx %7.3fx %6.3fx %6.3fx\n",
        n, m, p, r, c, m / fm, p / fp, r / fr, c / fc
    }'
  done
  if grep -v ' exit=0$' "$2" >/dev/null; then
    echo "  warning: some runs failed or did not end with exit code 0:" >&2
    grep -v ' exit=0$' "$2" | sed 's/^/    /' >&2
    echo "  what the programs wrote on standard error:" >&2
    sed 's/^/    /' "$2.stderr" >&2
  fi
}

echo "$rounds rounds of ${programs[*]%%=*} in turn, medians (Xvfb, $(nproc) cores);"
echo "ratios to the floor in the same row; targets for dentaku: mapped and painted <= 1.00x, RSS <= 1.02x"
rows=(bench/qt/startup-rounds.sh "$build/bench/qt/startup-probe")
: >"$work/bus"
timeout "$limit" dbus-run-session -- scripts/with-xvfb.sh \
  "${rows[@]}" "$work/bus" "$rounds" "${programs[@]}" 2>"$work/bus-session.log" ||
  { cat "$work/bus-session.log" >&2; exit 1; }
report "session bus (dbus-run-session)" "$work/bus"
: >"$work/a11y"
timeout "$limit" dbus-run-session -- scripts/with-xvfb.sh \
  "${rows[@]}" "$work/a11y" "$rounds" --a11y-bus "${programs[@]}" 2>"$work/a11y-session.log" ||
  { cat "$work/a11y-session.log" >&2; exit 1; }
report "session bus + accessibility bus (at-spi-bus-launcher)" "$work/a11y"
: >"$work/nobus"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" timeout "$limit" scripts/with-xvfb.sh \
  "${rows[@]}" "$work/nobus" "$rounds" "${programs[@]}"
report "no session bus" "$work/nobus"
