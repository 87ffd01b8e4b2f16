#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds dentaku and runs every test. On a fresh Debian 12 machine it first
# installs what the build and the tests need.
#
# After the normal build and its tests come the reliability checks: a short
# soak of random presses, every test again under AddressSanitizer and UBSan
# (scripts/sanitize.sh), and each fuzz target for a bounded time
# (scripts/fuzz.sh). Together they add about ten minutes on two cores;
# DENTAKU_SKIP_RELIABILITY=1 leaves them out of a quick local run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh test

# The tests fail on any compiler warning (DENTAKU_WERROR); builds for users do not.
clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')
cmake --preset default -DDENTAKU_WERROR=ON
cmake --build --preset default
ctest --preset default -j "$(nproc)"
# Everything that needs no toolkit (the core, the calculator's logic, the
# driver, the hostile texts) again on the software extended type, the one
# every processor without the x87 unit computes with, and with its 128-bit
# integers as 64-bit halves, as 32-bit processors have them (the 64-bit
# processors' legs below run it on unsigned __int128).
cmake --preset headless -B build-soft -DDENTAKU_WERROR=ON -DDENTAKU_SOFT_EXTENDED=ON \
  -DDENTAKU_NO_INT128=ON >/dev/null
cmake --build build-soft
ctest --test-dir build-soft --output-on-failure -j "$(nproc)"
scripts/test-windows.sh
for arch in arm64 armhf armel i386 mips64el mipsel ppc64el s390x; do
  scripts/test-arch.sh "$arch"
done
scripts/test-web.sh
scripts/test-package.sh
# The source package built as Debian's build daemons build it, in a clean
# chroot with only its Build-Depends: proves they are complete. Then on
# Debian 13 too, and its autopkgtests there (sid: README.md, Debian releases).
scripts/build-in-chroot.sh
scripts/build-in-chroot.sh trixie
scripts/test-in-chroot.sh trixie
scripts/test-release.sh
build=build

if [ "${DENTAKU_SKIP_RELIABILITY:-0}" != 1 ]; then
  "$build/bench/dentaku-soak" --presses 1000000
  scripts/sanitize.sh
  scripts/fuzz.sh 20
fi
