#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One row of bench/qt/startup.sh: on the display in DISPLAY, starts every program
# given in turn, rounds times after one warm-up run of each, through the
# start-up probe, and appends one line per run to RESULTS ("name mapped_ms=...").
# With --a11y-bus, the accessibility bus launcher runs on the session bus
# meanwhile. The programs' own messages go to RESULTS.stderr.
#   bench/qt/startup-rounds.sh PROBE RESULTS ROUNDS [--a11y-bus] name=program...
set -euo pipefail
. "$(dirname "$0")/../../scripts/at-exit.sh"
probe=$1 results=$2 rounds=$3
shift 3

if [ "${1:-}" = --a11y-bus ]; then
  shift
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  at_exit kill "$launcher"
  # Ready once it has taken its name on the session bus.
  for _ in $(seq 100); do
    timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
      grep -q 'boolean true' && break
    sleep 0.1
  done
fi

run() { timeout 90 "$probe" "$1" 2>>"$results.stderr" || echo failed; }
for program in "$@"; do run "${program#*=}" >/dev/null; done
for ((i = 0; i < rounds; i++)); do
  for program in "$@"; do
    echo "${program%%=*} $(run "${program#*=}")" >>"$results"
  done
done
