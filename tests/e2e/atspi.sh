#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end with a screen reader's view: the real dentaku on an accessibility
# bus (AT-SPI) of a D-Bus session of its own, read and pressed through AT-SPI
# by atspi_check.py (Debian's python3-pyatspi), then closed: exit code 0.
#   atspi.sh <dentaku> <close-window> <artefact dir>   (run it under with-xvfb.sh)
set -euo pipefail
if [ -z "${DENTAKU_SESSION_BUS:-}" ]; then
  # The session bus ends with the script.
  DENTAKU_SESSION_BUS=1 exec timeout 110 dbus-run-session -- "$0" "$@"
fi
program=$1 close_window=$2 artefacts=$3
mkdir -p "$artefacts"
here=$(dirname "$0")
. "$here/../../scripts/screenshot.sh"
. "$here/common.sh"

start_background "$artefacts/atspi-bus.log" timeout 100 /usr/libexec/at-spi-bus-launcher --launch-immediately
bus_started() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
  bus_started && break
  sleep 0.1
done
check "the accessibility bus" "yes" "$(bus_started && echo yes)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_window "$program" "$artefacts/atspi-dentaku.log" || { echo "FAIL: no window named Form1"; exit 1; }
status=0
timeout 60 /usr/bin/python3 "$here/atspi_check.py" || status=$?
check "what a screen reader finds and does (atspi_check.py)" "0" "$status"

close_and_wait "$artefacts/atspi-not-closed.png"
check "exit code after closing the window" "0" "$exit_status"
finish
