#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The close requests of the end-to-end tests under stress: dentaku started and
# closed ROUNDS times in a row (200 unless told) for each way the tests close
# its window, each close a single request that must end the program with exit
# code 0, on two cores (CORES, 0,1 unless told) that two busy loops keep
# loaded the whole time. The ways:
#   x11       on a bare Xvfb, tests/qt/e2e/close-window's WM_DELETE_WINDOW (e2e.sh)
#   openbox   the same under openbox, a window manager (openbox.sh)
#   atspi     the same with the program on an accessibility bus (atspi.sh)
#   wayland   under a headless sway, its "kill" (xdg_toplevel.close,
#             wayland-close.sh)
#   scripts/stress-close.sh [ROUNDS [WAY...]]     all four ways unless named
# Needs build/ (scripts/test.sh linux). Prints each way's count of closes lost
# and its seconds, and fails if one was lost. Not a leg of scripts/test.sh: on
# two cores it takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/build/src/dentaku
close_window=$PWD/build/tests/qt/e2e/close-window

if [ "${1:-}" = --way ]; then
  # One way's rounds, on the display or bus the outer run set up: $2 the way,
  # $3 the rounds.
  way=$2 rounds=$3
  shift 3
  . tests/support/e2e-common.sh
  work=$(mktemp -d)
  at_exit rm -rf "$work"
  case "$way" in
    openbox)
      start_background "$work/openbox.log" timeout 3600 openbox --sm-disable
      for _ in $(seq 100); do
        timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
      done
      ;;
    atspi)
      if [ -z "${DENTAKU_OWN_SESSION_BUS:-}" ]; then
        DENTAKU_OWN_SESSION_BUS=1 exec timeout 7200 dbus-run-session -- "$0" --way "$way" "$rounds"
      fi
      start_accessibility_bus "$work/bus.log" 3600
      accessibility_bus_started || exit 1
      ;;
    wayland)
      start_sway "$work" 3600
      [ -S "$XDG_RUNTIME_DIR/wayland-1" ] || exit 1
      close_window=close_in_sway window_id=Form1
      ;;
  esac
  lost=0 started=$SECONDS
  for round in $(seq "$rounds"); do
    if [ "$way" = wayland ]; then
      QT_QPA_PLATFORM=wayland timeout 90 "$program" >"$work/dentaku.log" 2>&1 &
      window_pid=$!
      for _ in $(seq 300); do
        sway_has_window && break
        sleep 0.1
      done
    else
      start_window "$program" "$work/dentaku.log" || { echo "$way: round $round: no window"; exit 1; }
    fi
    close_and_wait "$work/not-closed-$round.png"
    if [ "$exit_status" != 0 ]; then
      lost=$((lost + 1))
      echo "$way: round $round: exit code after the close: $exit_status"
      end_window
    fi
  done
  echo "$way: $rounds starts and closes, $lost lost, $((SECONDS - started)) s"
  [ "$lost" -eq 0 ]
  exit
fi

rounds=${1:-200}
shift || true
ways=("$@")
[ ${#ways[@]} -gt 0 ] || ways=(x11 openbox atspi wayland)
cores=${CORES:-0,1}
if [ ! -x "$program" ] || [ ! -x "$close_window" ]; then
  echo "$0: build build/ first" >&2
  exit 1
fi

. scripts/at-exit.sh
for _ in 1 2; do
  taskset -c "$cores" timeout 7200 bash -c 'while :; do :; done' &
  at_exit kill $!
done
echo "stress-close: two busy loops on cores $cores; $rounds rounds of each way: ${ways[*]}"
status=0
for way in "${ways[@]}"; do
  case "$way" in
    x11 | openbox | atspi)
      timeout 7200 taskset -c "$cores" scripts/with-xvfb.sh "$0" --way "$way" "$rounds" || status=1
      ;;
    wayland) timeout 7200 taskset -c "$cores" "$0" --way wayland "$rounds" || status=1 ;;
    *)
      echo "$0: no way $way (x11, openbox, atspi, wayland)" >&2
      exit 2
      ;;
  esac
done
exit "$status"
