#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds dentaku and starts it. On a fresh Debian 12 machine it first installs
# what the build and the program need (scripts/setup-deps.sh run), and without
# a display what the virtual one needs (scripts/setup-deps.sh headless).
#
# With a display (DISPLAY set) the calculator opens there and the script ends
# when its window is closed. Without one, the calculator starts on a virtual
# display (Xvfb); the script saves a screenshot of its window as a PNG, says
# where, closes it and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh run
[ -n "${DISPLAY:-}" ] || scripts/setup-deps.sh headless

build=build # the default preset's build directory
# Only the program: the tests' and benchmarks' libraries are not installed here.
cmake --preset default -DDENTAKU_TESTS=OFF -DDENTAKU_BENCH=OFF >/dev/null
cmake --build --preset default --target dentaku
program="$build/src/dentaku"

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

screenshot="$(pwd)/$build/screenshot.png"
scripts/with-xvfb.sh scripts/screenshot.sh "$program" "$screenshot" >/dev/null
echo "No display here: dentaku ran on a virtual one. Screenshot of its window: $screenshot"
