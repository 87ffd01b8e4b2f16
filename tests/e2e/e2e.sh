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
. "$(dirname "$0")/../../scripts/screenshot.sh"
. "$(dirname "$0")/common.sh"

start_window "$program" "$artefacts/e2e-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
window=$window_id
sleep 0.5

display() { # what the display shows, read as a user would
  click display
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}

# The display as read once it shows the expected text, or after about three
# seconds (a loaded machine may take its time over the clicks).
display_settled() { # expected
  local shown
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    shown=$(display)
    [ "$shown" == "$1" ] && break
    sleep 0.3
  done
  printf '%s' "$shown"
}

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
check "window size without a frame" "280x332" "$geometry"
check "start-up display" "0" "$(display_settled 0)"
# Read whole before it is searched: the icon comes in several sizes, and grep -q
# leaving early would fail xprop on a closed pipe (pipefail).
icons=$(xprop -id "$window" _NET_WM_ICON)
check "window icon" "yes" "$(grep -q 'Icon (32 x 32)' <<<"$icons" && echo yes)"

press 2 + 3 ＝
check "2 + 3 ＝" "5" "$(display_settled 5)"
press 6 ÷ 0 ＝
check "6 ÷ 0 ＝" "0で割れるか(♯｀д´)" "$(display_settled "0で割れるか(♯｀д´)")"
screenshot_window "$artefacts/e2e-screenshot.png"
echo "screenshot: $artefacts/e2e-screenshot.png"

close_and_wait "$artefacts/e2e-not-closed.png"
check "exit code after closing the window" "0" "$exit_status"
finish
