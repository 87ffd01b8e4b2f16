#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end with a screen reader's view: the real dentaku on an accessibility
# bus (AT-SPI) of a D-Bus session of its own, read and pressed through AT-SPI
# by atspi_check.py (Debian's python3-pyatspi), then closed: exit code 0.
#   atspi.sh <dentaku> <close-window> <artefact dir>   (run it under with-xvfb.sh)
set -euo pipefail
program=$1 close_window=$2 artefacts=$3
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/../../support/e2e-common.sh"
on_own_session_bus "$@"

start_accessibility_bus "$artefacts/atspi-bus.log"
start_window "$program" "$artefacts/atspi-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
status=0
timeout 60 /usr/bin/python3 "$here/atspi_check.py" || status=$?
check "what a screen reader finds and does (atspi_check.py)" "0" "$status"

close_and_wait "$artefacts/atspi-not-closed.png"
check "exit code after closing the window" "0" "$exit_status"
finish
