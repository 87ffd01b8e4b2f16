#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web leg: builds the page and the Node programs with Debian's emscripten
# (preset "web", build-web/), runs the core and logic tests under Node,
# compares the Node dentaku-keys with the Linux one byte for byte over the
# edge-case table and 10 000 random sequences, checks the page's JavaScript
# (clang-format and Debian's eslint), and works the site (build-web/site/) in
# Chromium, Firefox and WebKit, from a 127.0.0.1 server and from file:// (the
# screenshots land in build-web/), the browser tests' npm packages installed by
# `npm ci` in tests/web, and compares the page itself, driven as a user drives
# it (tests/web/page_driver.py), with the Linux dentaku-keys in each engine.
# Every step has a time limit; the browser tests end what they start by PID.
source "$(dirname "$0")/leg-prelude.sh"

# The Node driver is compared with the Linux dentaku-keys in build/.
# shellcheck disable=SC2119 # no further targets
leg_reference_driver
leg_step "x86-64 dentaku-keys"

cmake --preset web -DDENTAKU_WERROR=ON
timeout 3600 cmake --build --preset web
timeout 1800 ctest --preset web -j "$(nproc)"
leg_step "build and tests under Node"

# The page's JavaScript, formatted as the C++ is and checked. Debian's eslint
# finds its modules under /usr/share/nodejs, which a Node not Debian's does
# not search; its default report needs a module the package does not bring
# (chalk), the plain "unix" one none.
web_js=(src/platform/ui/web/page.js src/platform/ui/web/sw.js src/platform/ui/web/window.js
        src/platform/ui/web/site.js)
clang-format --dry-run --Werror "${web_js[@]}" tests/web/page_runner.js
NODE_PATH=/usr/share/nodejs timeout 300 eslint --format unix --max-warnings 0 "${web_js[@]}"
NODE_PATH=/usr/share/nodejs timeout 300 eslint --format unix --max-warnings 0 --no-eslintrc \
  -c src/platform/ui/web/.eslintrc.json tests/web/page_runner.js
timeout 60 node --check tests/web/firefox.mjs
leg_step "the page's JavaScript checked"

LC_ALL=C.UTF-8 leg_compare_drivers "/usr/bin/node --no-experimental-fetch build-web/src/dentaku-keys.js" \
  build-web/compare-input.txt
leg_step "dentaku-keys under Node compared with x86-64"

# puppeteer-core (it downloads no browser) and axe-core, as the lock file says.
(cd tests/web && timeout 600 npm ci --ignore-scripts --no-audit --no-fund)
leg_step "npm ci"
timeout 1200 /usr/bin/python3 tests/web/page_test.py --page-dir build-web \
  --ui src/app/Unit1.ui --keys "$REFERENCE_KEYS" --time-limit 1100
leg_step "the page in Chromium, Firefox and WebKit"

# The page as a driver: in each engine, the edge-case table and random
# sequences pressed in the page (clicks on the keys, the display typed over,
# each box closed by its OK), a display after every token, held to the Linux
# driver byte for byte, under a decimal point in the site and a decimal comma
# in the one-file page, each run its own seed.
seed=38
page_compare() { # engine locale random [page_driver.py option...]
  local engine=$1 locale=$2 random=$3
  shift 3
  timeout 300 /usr/bin/python3 scripts/compare-drivers.py --time-limit 280 --batch-only \
    --user-texts --no-registers --trace --locale "$locale" --random "$random" --seed "$seed" \
    --reference "$REFERENCE_KEYS" --save "build-web/page-compare-$engine-$locale.txt" \
    --other "/usr/bin/python3 tests/web/page_driver.py --engine $engine --time-limit 270 $*"
  seed=$((seed + 1))
}
for engine in chromium firefox webkit; do
  page_compare "$engine" C.UTF-8 1500
  page_compare "$engine" de_DE.UTF-8 500 --one-file
  leg_step "the page as a driver in $engine, compared with x86-64"
done
