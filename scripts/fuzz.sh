#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into
# build-fuzz, and the calculator's target once more with UBSan only into
# build-fuzz-fast (AddressSanitizer's allocator and its work on every throw
# take some 45 % of that target's time: 10^7 executions ran at 27 100 a
# second with it, 47 846 without, 1.77 times as fast; in 20 s runs the
# summary below shows the two counts). Then runs each for a bounded time
# from its seed corpus (fuzz/corpus/<target>). Fails on the first input that
# breaks a target; the input is kept in <build>/artifacts/.
#
#   scripts/fuzz.sh [SECONDS_PER_RUN]     (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${DENTAKU_FUZZ_SECONDS:-20}}
targets=(fuzz-strtofloat fuzz-formats fuzz-calculator)

cmake --preset fuzz -DDENTAKU_WERROR=ON >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"
cmake --preset fuzz-fast -DDENTAKU_WERROR=ON >/dev/null
cmake --build --preset fuzz-fast --target fuzz-calculator

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/app/reliability/lsan.supp}
summary=()

# fuzz BUILD TARGET: runs one target of one build directory.
fuzz() {
  local build=$1 target=$2
  # New inputs go to the build directory; the seeds in the repository stay as they are.
  local work="$build/corpus/$target" log="$build/$target.log"
  mkdir -p "$work" "$build/artifacts"
  local options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1
    -artifact_prefix="$build/artifacts/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  if [ "$target" = fuzz-calculator ]; then
    # The calculator's conversions keep buffers that grow with the longest
    # text seen, so many inputs allocate more than they free and libFuzzer
    # would run a full leak check after each one, halving the executions.
    # Leaks are still found: LeakSanitizer checks the whole process when the
    # run ends. Forty-eight steps reach every state of the six registers (the
    # ladder to the give-up box takes seventeen): longer inputs reach no more
    # of the code (measured against 64 and against libFuzzer's default) and
    # only cost.
    options+=(-detect_leaks=0 -max_len=48)
  fi
  echo "fuzz: $target ($build) for ${seconds}s"
  if ! "$build/fuzz/$target" "${options[@]}" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target FAILED (log: $log, input in $build/artifacts/)" >&2
    exit 1
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$target ($build): ${runs:-?} executions in ${seconds}s")
}

for target in "${targets[@]}"; do
  fuzz build-fuzz "$target"
done
fuzz build-fuzz-fast fuzz-calculator
printf 'fuzz: %s\n' "${summary[@]}"
