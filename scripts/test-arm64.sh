#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The arm64 leg: cross-builds the calculator for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu (preset "arm64", build-arm64/), runs its tests under
# qemu-aarch64 (the core tests check the software extended type against the
# x87 unit's recorded results there), and compares the arm64 dentaku-keys with the x86-64 one in
# build/ byte for byte (scripts/compare-drivers.py: an edge-case table and
# 10 000 random key sequences, in one run of each driver). Then the real
# program: the Debian package cross-built for arm64 into build-deb-arm64/,
# lintian-clean, unpacked there (not installed over the amd64 one), and the
# end-to-end test run on its dentaku under qemu-aarch64 on a virtual display.
# Every step has a time limit; it says what each one took.
#
# What is built and run is named once, in CMakePresets.json ("arm64"): the
# window backend (DENTAKU_UI_BACKEND), the targets of its build preset and the
# tests of its test preset (a test the arm64 build is to run joins both lists
# by name): the core tests (the x87 corpus among them), the logic tests on the
# headless calculator and the hostile display texts. The tests that start
# dentaku-keys as a process of their own (DentakuKeys*) are not built in a
# cross build (tests/app): a program under qemu-aarch64 cannot start another
# arm64 program without binfmt; the comparison below runs that driver.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

started=$SECONDS
step_started=$SECONDS
step() { # what the step before did
  echo "arm64: $1 in $((SECONDS - step_started)) s" >&2
  step_started=$SECONDS
}

# The reference: the x86-64 driver (and the end-to-end test's close-window),
# which scripts/test.sh has built by now.
[ -f build/CMakeCache.txt ] || cmake --preset default -DDENTAKU_WERROR=ON
timeout 3600 cmake --build --preset default --target dentaku-keys close-window
step "x86-64 dentaku-keys"

build="build-arm64"
cmake --preset arm64 -DDENTAKU_WERROR=ON >/dev/null
timeout 3600 cmake --build --preset arm64
step "cross build ($build)"

timeout 1800 ctest --preset arm64 -j "$(nproc)" </dev/null
step "tests under qemu-aarch64"

keys=build/src/dentaku-keys
arm_keys="qemu-aarch64 $build/src/dentaku-keys"
timeout 1200 /usr/bin/python3 scripts/compare-drivers.py --time-limit 1100 \
  --reference "$keys" --other "$arm_keys" --save "$build/compare-input.txt"
# The decimal comma: the same drivers under a locale that writes one.
timeout 600 /usr/bin/python3 scripts/compare-drivers.py --time-limit 500 --random 1000 \
  --locale de_DE.UTF-8 --reference "$keys" --other "$arm_keys"
step "dentaku-keys compared with x86-64"

# The package, cross-built. The tests ran above.
out="build-deb-arm64"
mkdir -p "$out"
log=$build/package.log
DENTAKU_DEB_DIR=$out DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
  timeout 3600 scripts/package.sh -a arm64 -Pcross,nocheck >"$log" 2>&1 ||
  { tail -n 80 "$log"; echo "arm64: the package build failed (log: $log)" >&2; exit 1; }
changes=$(ls "$out"/dentaku_*_arm64.changes)
deb=$(ls "$out"/dentaku_*_arm64.deb)
step "package built"
timeout 600 lintian --fail-on error,warning --display-info --pedantic "$changes"
step "lintian"

# Unpacked beside the amd64 one; its programs run on the arm64 libraries
# dpkg installed (Qt, glibc), through a wrapper that keeps the program's PID.
root=$out/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
program=$out/dentaku-under-qemu
printf '#!/bin/sh\nexec qemu-aarch64 "%s" "$@"\n' "$PWD/$root/usr/bin/dentaku" >"$program"
chmod +x "$program"
[ "$(timeout 60 qemu-aarch64 "$root/usr/bin/dentaku-keys" 1 + 2 = 2>/dev/null | head -n 1)" = "display: 3" ]
timeout 300 scripts/with-xvfb.sh tests/e2e/e2e.sh "$program" build/tests/e2e/close-window "$out/e2e"
step "end to end under qemu-aarch64"

echo "arm64: $deb built, lintian clean; tests, dentaku-keys and the end-to-end test as on x86-64;" \
  "$((SECONDS - started)) s in all" >&2
