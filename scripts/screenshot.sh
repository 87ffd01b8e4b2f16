#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts a window program on the X display in DISPLAY, waits for its window and
# screenshots it: the one way scripts/run.sh, the end-to-end test and the
# benchmarks do it.
#
#   scripts/screenshot.sh PROGRAM PNG
#       starts PROGRAM, saves a PNG of its window once it has painted, ends the
#       program and prints the window's id.
#
# Sourced (. scripts/screenshot.sh), it gives the steps one at a time:
#   start_window PROGRAM [LOG]  starts PROGRAM on Qt's X11 platform, its output
#                               to LOG (default /dev/null), and waits up to 30 s
#                               for its window "Form1" to be visible. Sets
#                               window_pid and window_id; the program is ended
#                               on exit, by its PID (scripts/at-exit.sh). Fails
#                               if no window came.
#   screenshot_window PNG       saves a PNG of the window.
#   end_window                  ends the program, if it still runs.

. "$(dirname "${BASH_SOURCE[0]}")/at-exit.sh"

start_window() { # program [log]
  QT_QPA_PLATFORM=xcb "$1" >"${2:-/dev/null}" 2>&1 &
  window_pid=$!
  at_exit end_window
  window_id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
  if [ -z "$window_id" ]; then
    echo "$1: no window named Form1 within 30 s" >&2
    end_window
    return 1
  fi
}

screenshot_window() { # png
  timeout 30 import -window "$window_id" "$1"
}

end_window() {
  [ -n "${window_pid:-}" ] || return 0
  kill "$window_pid" 2>/dev/null || true
  wait "$window_pid" 2>/dev/null || true
  window_pid=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ $# -eq 2 ] || { echo "usage: $0 PROGRAM PNG" >&2; exit 2; }
  start_window "$1"
  sleep 1 # let it paint
  screenshot_window "$2"
  end_window
  echo "$window_id"
fi
