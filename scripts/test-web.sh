#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web leg: builds the page and the Node programs with Debian's emscripten
# (preset "web", build-web/), runs the core and logic tests under Node,
# compares the Node dentaku-keys with the Linux one byte for byte over the
# edge-case table and 10 000 random sequences, and works the page in one
# headless Chromium, from a 127.0.0.1 server and from file:// (its screenshots
# land in build-web/). Every step has a time limit; the browser test ends what
# it starts by PID.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

# The Node driver is compared with the Linux dentaku-keys in build/ (which
# scripts/test.sh has built by now).
[ -f build/CMakeCache.txt ] || cmake --preset default -DDENTAKU_WERROR=ON
timeout 3600 cmake --build --preset default --target dentaku-keys

cmake --preset web -DDENTAKU_WERROR=ON
timeout 3600 cmake --build --preset web
timeout 1800 ctest --preset web -j "$(nproc)"

LC_ALL=C.UTF-8 timeout 900 /usr/bin/python3 scripts/compare-drivers.py \
  --reference build/src/dentaku-keys \
  --other "/usr/bin/node --no-experimental-fetch build-web/src/dentaku-keys.js" \
  --random 10000 --time-limit 800

timeout 600 /usr/bin/python3 tests/web/page_test.py --page-dir build-web \
  --ui src/app/Unit1.ui --keys build/src/dentaku-keys --time-limit 500
