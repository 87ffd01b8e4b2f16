#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own: starts Xvfb on a free
# display number (1024x768, 24-bit), runs the command with DISPLAY set to it,
# stops Xvfb, and exits with the command's status.
#   scripts/with-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "$0: Xvfb is missing (scripts/setup-deps.sh installs it)" >&2; exit 1; }

fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$fifo_dir/display" >"$fifo_dir/xvfb.log" 2>&1 &
xvfb=$!
# shellcheck disable=SC2317 # run by the trap
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap cleanup EXIT
# Xvfb writes its display number once it accepts connections.
if ! read -r -t 20 number <"$fifo_dir/display"; then
  echo "$0: Xvfb did not start:" >&2
  cat "$fifo_dir/xvfb.log" >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
