#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wayland: the real dentaku on Qt's own Wayland platform, in
# a headless weston with its own socket and runtime directory (no X display
# needed). Qt's protocol log (WAYLAND_DEBUG=client) shows its toplevel titled
# "Form1", 280 x 332, and the program keeps running, neither falling back to
# another platform nor crashing. atspi_check.py then works it through the
# accessibility bus, as under X, raising an error box: the box's toplevel is
# parented to the window's. A headless weston has no input, and weston has no
# way to ask a window to close, so the program is ended by its PID (closing
# under Wayland is wayland-close.sh's, in sway).
#   wayland.sh <dentaku> <artefact dir>
set -euo pipefail
program=$1 artefacts=$2
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/../../support/e2e-common.sh"
on_own_session_bus "$@"

runtime=$(mktemp -d)
at_exit rm -rf "$runtime"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=dentaku-test
unset DISPLAY
start_background "$artefacts/weston.log" timeout 100 weston --backend=headless-backend.so \
  --socket="$WAYLAND_DISPLAY" --idle-time=0
for _ in $(seq 100); do
  [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
check "weston's socket" "yes" "$([ -S "$runtime/$WAYLAND_DISPLAY" ] && echo yes)"
start_accessibility_bus "$artefacts/wayland-bus.log"

log=$artefacts/wayland-dentaku.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client timeout 90 "$program" >"$log" 2>&1 &
window_pid=$!
at_exit end_window
# The last request REQUEST to an object OBJECT (a pattern) in the log, with its
# arguments, once it is EXPECTED (any, without it) or after 20 s.
request() { # object request [expected]
  local line
  for _ in $(seq 200); do
    line=$(grep -o "$1\.$2(.*)" "$log" | tail -n 1 | sed 's/^[^.]*\.//')
    [ -n "$line" ] && [ "$line" == "${3:-$line}" ] && break
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  printf '%s' "$line"
}
# The toplevel titled TITLE: xdg_toplevel@N (libwayland 1.21 writes an object so,
# 1.23 xdg_toplevel#N).
toplevel() { # title
  grep -o "xdg_toplevel[@#][0-9]*\.set_title(\"$1\")" "$log" | tail -n 1 | sed 's/\..*//'
}
check "a Wayland toplevel titled Form1" 'set_title("Form1")' "$(request 'xdg_toplevel[@#][0-9]*' set_title)"
sleep 1
check "still running a second later" "yes" "$(kill -0 "$window_pid" 2>/dev/null && echo yes)"
geometry="set_window_geometry(0, 0, 280, 332)"
check "its window geometry" "$geometry" "$(request 'xdg_surface[@#][0-9]*' set_window_geometry "$geometry")"

status=0
timeout 60 /usr/bin/python3 "$here/atspi_check.py" || status=$?
check "what a screen reader finds and does (atspi_check.py)" "0" "$status"
box=$(toplevel dentaku)
parent="set_parent($(toplevel Form1))"
check "the error box's toplevel parented to the window's" "$parent" \
  "$([ -n "$box" ] && request "$box" set_parent "$parent")"
finish
