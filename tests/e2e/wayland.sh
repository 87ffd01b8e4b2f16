#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wayland: the real dentaku on Qt's own Wayland platform, in
# a headless weston with its own socket and runtime directory (no X display
# needed). Qt's protocol log (WAYLAND_DEBUG=client) shows its toplevel titled
# "Form1", 280 x 332; the program keeps running, neither falling back to
# another platform nor crashing. (A headless weston has no input, so nothing
# here can close the window as a user would: the program is ended by its PID.)
#   wayland.sh <dentaku> <artefact dir>
set -euo pipefail
program=$1 artefacts=$2
mkdir -p "$artefacts"
. "$(dirname "$0")/../../scripts/screenshot.sh"
. "$(dirname "$0")/common.sh"

runtime=$(mktemp -d)
trap 'end_all; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=dentaku-test
unset DISPLAY
start_background "$artefacts/weston.log" timeout 60 weston --backend=headless-backend.so \
  --socket="$WAYLAND_DISPLAY" --idle-time=0
for _ in $(seq 100); do
  [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
check "weston's socket" "yes" "$([ -S "$runtime/$WAYLAND_DISPLAY" ] && echo yes)"

log=$artefacts/wayland-dentaku.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client timeout 60 "$program" >"$log" 2>&1 &
window_pid=$!
# The last request REQUEST to an object of INTERFACE in the log, with its
# arguments, once the program has made one (20 s).
request() { # interface request
  local line
  for _ in $(seq 200); do
    line=$(grep -o "$1@[0-9]*\.$2(.*)" "$log" | tail -n 1 | sed 's/^[^.]*\.//')
    [ -n "$line" ] && break
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  printf '%s' "$line"
}
check "a Wayland toplevel titled Form1" 'set_title("Form1")' "$(request xdg_toplevel set_title)"
check "its window geometry" "set_window_geometry(0, 0, 280, 332)" "$(request xdg_surface set_window_geometry)"
sleep 1
check "still running a second later" "yes" "$(kill -0 "$window_pid" 2>/dev/null && echo yes)"
finish
