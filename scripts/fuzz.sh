#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into
# build-fuzz, then runs each for a bounded time from its seed corpus
# (fuzz/corpus/<target>). Fails on the first input that breaks a target; the
# input is kept in build-fuzz/artifacts/.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${DENTAKU_FUZZ_SECONDS:-20}}
build=build-fuzz # the fuzz preset's build directory
targets=(fuzz-strtofloat fuzz-formats fuzz-calculator)

cmake --preset fuzz -DDENTAKU_WERROR=ON >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/reliability/lsan.supp}
mkdir -p "$build/artifacts"
summary=()
for target in "${targets[@]}"; do
  # New inputs go to the build directory; the seeds in the repository stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  log="$build/$target.log"
  # The calculator's conversions keep buffers that grow with the longest text
  # seen, so many inputs allocate more than they free and libFuzzer would run a
  # full leak check after each one, halving the executions. Leaks are still
  # found: LeakSanitizer checks the whole process when the run ends.
  leaks=1
  [ "$target" = fuzz-calculator ] && leaks=0
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -detect_leaks="$leaks" "${dict[@]}" \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target FAILED (log: $log, input in $build/artifacts/)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$target: ${runs:-?} executions in ${seconds}s")
done
printf 'fuzz: %s\n' "${summary[@]}"
