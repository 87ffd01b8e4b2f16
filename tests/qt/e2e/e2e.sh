#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real dentaku on a virtual display, worked as a user works it.
# Clicks keys at their places with xdotool, reads the display by selecting it
# all and copying it (xclip reads the clipboard), keeps a screenshot, closes the
# window with its close message and expects exit code 0.
#   e2e.sh <dentaku> <close-window> <artefact dir>   (run it under with-xvfb.sh)
set -euo pipefail
program=$1 close_window=$2 artefacts=$3
mkdir -p "$artefacts"
. "$(dirname "$0")/../../support/e2e-common.sh"

start_window "$program" "$artefacts/e2e-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
sleep 0.5

geometry=$(timeout 10 xdotool getwindowgeometry "$window_id" | sed -n 's/ *Geometry: //p')
check "window size without a frame" "280x332" "$geometry"
# Read whole before it is searched: the icon comes in several sizes, and grep -q
# leaving early would fail xprop on a closed pipe (pipefail).
icons=$(timeout 10 xprop -id "$window_id" _NET_WM_ICON)
check "window icon" "yes" "$(grep -q 'Icon (32 x 32)' <<<"$icons" && echo yes)"

check_session "$artefacts"
finish
