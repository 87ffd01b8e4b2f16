#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (DENTAKU_SANITIZE) into build-asan and runs them all with ctest. Any report
# fails the run: the sanitizers halt on the first error, and LeakSanitizer runs
# when each test program ends. The only suppressions are third-party leaks,
# each explained in tests/app/reliability/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan -DDENTAKU_WERROR=ON >/dev/null
cmake --build --preset asan

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/app/reliability/lsan.supp}
ctest --preset asan -j "$(nproc)"
