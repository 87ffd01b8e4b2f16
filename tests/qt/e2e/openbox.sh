#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under a window manager (openbox): the error box of the real
# dentaku, for a display text of 300 unbroken characters and for one of 8000
# words. Its frame has no minimise or maximise, it is modal and transient for
# the main window, sits centred on the screen, fits the screen however long
# the text, and OK is centred beneath the text. Screenshots of both boxes are
# left in the artefact directory.
#   openbox.sh <dentaku> <close-window> <artefact dir>   (run it under with-xvfb.sh)
set -euo pipefail
program=$1 close_window=$2 artefacts=$3
mkdir -p "$artefacts"
. "$(dirname "$0")/../../support/e2e-common.sh"

start_background "$artefacts/openbox.log" timeout 100 openbox --sm-disable
for _ in $(seq 100); do
  timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
start_window "$program" "$artefacts/openbox-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
sleep 0.5

read -r screen_width screen_height <<<"$(timeout 10 xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
# Outer geometry of a window, its frame included: left top width height.
outer_geometry() { # window
  local info x y w h l r t b
  info=$(timeout 10 xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r l r t b <<<"$(timeout 10 xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# "＝" on a display that is no number shows the error box, titled dentaku.
show_error_box_for() { # text; sets box
  paste "$1"
  click ＝
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^dentaku$' | head -n 1)
}
# OK is centred beneath the text: a click at the middle of the box's bottom,
# 22 pixels up, presses it and the box goes.
click_bottom_middle() { # box
  local WIDTH HEIGHT
  eval "$(timeout 10 xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  timeout 10 xdotool mousemove --window "$1" $((WIDTH / 2)) $((HEIGHT - 22)) click 1
  for _ in $(seq 50); do
    timeout 10 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || { echo gone; return; }
    sleep 0.1
  done
  echo "still shown"
}
within() { # value low high
  [ "$1" -ge "$2" ] && [ "$1" -le "$3" ] && echo yes || echo "no ($1 not in $2..$3)"
}

show_error_box_for "$(printf 'a%.0s' $(seq 300))"
[ -n "$box" ] || { echo "FAIL: no error box for 300 × a"; exit 1; }
sleep 0.5
# Motif hints: functions without "all", minimise (8) or maximise (16);
# decorations without "all", the minimise (32) or maximise (64) button.
read -r mwm_flags mwm_functions mwm_decorations _ <<<"$(timeout 10 xprop -id "$box" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
check "box asks for no minimise or maximise" "3 0 0" \
  "$((mwm_flags & 3)) $((mwm_functions & 0x19)) $((mwm_decorations & 0x61))"
# openbox ignores the Motif hint against minimising, by design, and lists the
# action anyway; it takes the one against maximising, and the fixed size.
actions=$(timeout 10 xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
check "box can be neither maximised nor resized" "" \
  "$(grep -Eo '_NET_WM_ACTION_(MAXIMIZE[A-Z_]*|RESIZE)' <<<"$actions" | tr '\n' ' ')"
check "box transient for the main window" "$(printf '0x%x' "$window_id")" \
  "$(timeout 10 xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
check "box is modal" "yes" "$(timeout 10 xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL && echo yes)"
read -r bx by bw bh <<<"$(outer_geometry "$box")"
check "box no wider than half the screen" "yes" "$(within "$bw" 1 $((screen_width / 2)))"
check "box centred across the screen" "yes" "$(within $((2 * bx + bw - screen_width)) -3 3)"
check "box centred down the screen" "yes" "$(within $((2 * by + bh - screen_height)) -3 3)"
timeout 10 import -window root "$artefacts/openbox-box.png"
echo "screenshot: $artefacts/openbox-box.png"
check "a click at the middle of the box's bottom presses OK" "gone" "$(click_bottom_middle "$box")"
check "the main window has the focus again" "$window_id" "$(timeout 10 xdotool getwindowfocus)"

# A text far taller than the screen: the box still fits, OK still there.
show_error_box_for "$(printf 'a %.0s' $(seq 8000))"
[ -n "$box" ] || { echo "FAIL: no error box for 8000 words"; exit 1; }
sleep 0.5
read -r bx by bw bh <<<"$(outer_geometry "$box")"
check "long-text box within the screen" "yes yes yes yes" \
  "$(within "$bx" 0 "$screen_width") $(within "$by" 0 "$screen_height") \
$(within $((bx + bw)) 0 "$screen_width") $(within $((by + bh)) 0 "$screen_height")"
timeout 10 import -window root "$artefacts/long-text-box.png"
echo "screenshot: $artefacts/long-text-box.png"
check "a click at the middle of the long-text box's bottom presses OK" "gone" "$(click_bottom_middle "$box")"

close_and_wait "$artefacts/openbox-not-closed.png"
check "exit code after closing the window" "0" "$exit_status"
finish
