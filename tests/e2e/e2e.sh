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

start_window "$program" "$artefacts/e2e-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
window=$window_id pid=$window_pid
sleep 0.5

failures=0
check() { # what expected actual
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

# Where the window description puts each control: left top width height.
declare -A at=(
  [display]="16 72 225 20"
  [1]="16 128 57 33" [2]="80 128 65 33" [3]="152 128 73 33" [+]="232 128 33 33"
  [4]="16 168 57 33" [5]="80 168 65 33" [6]="152 168 73 33" [-]="232 168 33 33"
  [7]="16 208 57 33" [8]="80 208 65 33" [9]="152 208 73 33" [×]="232 208 33 33"
  [0]="16 248 57 33" [＝]="80 248 65 33" [AC]="152 248 33 33" [.]="192 248 33 33"
  [÷]="232 248 33 33"
)
click() { # control
  read -r left top width height <<<"${at[$1]}"
  xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
  sleep 0.15
}
press() { for key in "$@"; do click "$key"; done; }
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

# On a heavily loaded machine Xvfb without a window manager has been seen to
# lose a close message sent soon after start-up, so the close is asked for
# again, as a user would click the close box again; a program that still has
# not ended is a failure with a picture, not a hang.
closed() { timeout 5 tail --pid="$pid" -f /dev/null; }
status=0
for _ in 1 2 3 4 5 6 7 8; do
  "$close_window" "$window" 2>/dev/null || true
  closed && break
done
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" || status=$?
  window_pid="" # ended and waited for
else
  status="still running"
  import -window root "$artefacts/e2e-not-closed.png" || true
  echo "screenshot of the screen: $artefacts/e2e-not-closed.png"
fi
check "exit code after closing the window" "0" "$status"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
