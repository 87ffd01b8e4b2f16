#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wayland, closing: the real dentaku on Qt's Wayland platform
# in a headless sway, whose "kill" command asks the window to close the way a
# title bar's close button does (xdg_toplevel.close). The program ends with
# exit code 0. (A headless weston has no way to ask a window to close.)
# sway refuses to run as root, so under root it runs as the user nobody, in a
# runtime directory of that user's that this script makes and removes.
#   wayland-close.sh <dentaku> <artefact dir>
set -euo pipefail
program=$1 artefacts=$2
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/common.sh"

runtime=$(mktemp -d)
at_exit rm -rf "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
unset DISPLAY WAYLAND_DISPLAY
printf 'xwayland disable\n' >"$artefacts/sway.config"
start_background "$artefacts/sway.log" timeout 100 \
  "${as_user[@]}" env HOME="$runtime" sway --config "$artefacts/sway.config"
for _ in $(seq 100); do
  ipc=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null || true)
  [ -n "$ipc" ] && [ -S "$runtime/wayland-1" ] && break
  sleep 0.1
done
check "sway's sockets" "yes" "$([ -n "$ipc" ] && [ -S "$runtime/wayland-1" ] && echo yes)"
export WAYLAND_DISPLAY=wayland-1 SWAYSOCK=$ipc

QT_QPA_PLATFORM=wayland timeout 90 "$program" >"$artefacts/wayland-close-dentaku.log" 2>&1 &
window_pid=$!
at_exit end_window
has_window() { timeout 5 swaymsg -t get_tree 2>/dev/null | grep -q '"name": "Form1"'; }
for _ in $(seq 100); do
  has_window && break
  sleep 0.1
done
check "a window Form1 in sway" "yes" "$(has_window && echo yes)"

# shellcheck disable=SC2317 # run by close_and_wait
close_in_sway() { timeout 5 swaymsg '[title="^Form1$"] kill' >/dev/null; }
close_window=close_in_sway window_id=Form1
close_and_wait /dev/null
check "exit code after the compositor closed the window" "0" "$exit_status"
finish
