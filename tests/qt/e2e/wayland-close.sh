#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wayland, closing: the real dentaku on Qt's Wayland platform
# in a headless sway, whose "kill" command asks the window to close the way a
# title bar's close button does (xdg_toplevel.close). The program ends with
# exit code 0. (A headless weston has no way to ask a window to close.)
#   wayland-close.sh <dentaku> <artefact dir>
set -euo pipefail
program=$1 artefacts=$2
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/../../support/e2e-common.sh"

start_sway "$artefacts"

QT_QPA_PLATFORM=wayland timeout 90 "$program" >"$artefacts/wayland-close-dentaku.log" 2>&1 &
window_pid=$!
at_exit end_window
for _ in $(seq 100); do
  sway_has_window && break
  sleep 0.1
done
check "a window Form1 in sway" "yes" "$(sway_has_window && echo yes)"

close_window=close_in_sway window_id=Form1
close_and_wait /dev/null
check "exit code after the compositor closed the window" "0" "$exit_status"
finish
