#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wine: the real dentaku.exe in a Wine desktop on a virtual
# display, worked as a user works it, as the Linux end-to-end test works the
# Linux program: clicks keys with xdotool, reads the display through the
# clipboard (Wine hands it to X), keeps a screenshot, closes the window with
# its close box and expects exit code 0.
#   e2e.sh <dentaku.exe> <artefact dir> [pixels per inch]
# Run it under with-xvfb.sh, with Wine's settings (WINEPREFIX, ...) in the
# environment and the prefix's server already running (scripts/test-windows.sh
# starts it, and ends every Wine process at the end). The resolution is the
# prefix's (its LogPixels, 96 unless said): there the window and every key
# are the description's sizes scaled by it over 96, and are clicked there.
set -euo pipefail
exe=$1 artefacts=$2 dpi=${3:-96}
mkdir -p "$artefacts"
. "$(dirname "$0")/../support/e2e-common.sh"

# In its desktop Wine draws the frame itself, inside the window's X window:
# its client area starts past the sizing border and the caption of a new
# prefix's metrics at that resolution, and the close box is the caption's last
# button. The window's outer size: the description's client area (280x332 less
# that frame at 96 pixels per inch: 272x305) scaled, in the frame.
case $dpi in
  96) client_left=4 client_top=23 window_size=280x332 ;;
  144) client_left=5 client_top=33 window_size=418x496 ;; # 408x458 in a 5 + 5 by 33 + 5 frame
  *) echo "FAIL: no frame metrics for $dpi pixels per inch" && exit 1 ;;
esac
# Each edge of each control scaled, rounded to the nearest pixel.
scaled() { echo $((($1 * dpi * 2 + 96) / 192)); }
for control in "${!at[@]}"; do
  read -r left top width height <<<"${at[$control]}"
  l=$(scaled "$left") t=$(scaled "$top")
  at[$control]="$l $t $(($(scaled $((left + width))) - l)) $(($(scaled $((top + height))) - t))"
done

# The prefix draws on Wine's null driver; this window shows in a Wine desktop
# on X named "dentaku", the desktop the prefix's settings start dentaku.exe in.
# It is made first: a program that found no such desktop would make it itself,
# on the null driver.
start_background "$artefacts/e2e-desktop.log" timeout 120 wine explorer /desktop=dentaku,1024x768,x11
if ! timeout 30 xdotool search --sync --onlyvisible --name '^dentaku - ' >/dev/null; then
  echo "FAIL: no Wine desktop within 30 s"
  exit 1
fi

# Started by wine itself (not through the desktop), so that its exit code is
# wine's.
# shellcheck disable=SC2317 # run by start_window
dentaku_exe() { exec timeout 120 wine "$exe"; }
start_window dentaku_exe "$artefacts/e2e-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
sleep 0.5

geometry=$(timeout 10 xdotool getwindowgeometry "$window_id" | sed -n 's/ *Geometry: //p')
check "window size with its frame at $dpi pixels per inch" "$window_size" "$geometry"
# shellcheck disable=SC2317 # run by close_and_wait
close_box() { # window
  timeout 10 xdotool mousemove --window "$1" $((${geometry%x*} - client_left - 10)) $((client_top / 2 + 2)) click 1
}
close_window=close_box

check_session "$artefacts"
finish
