#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# usage: compare-dentaku-keys.sh LINUX_DENTAKU_KEYS DENTAKU_KEYS_EXE
# The Windows driver under Wine and the Linux one, given the same tokens, must
# write the same bytes to standard output (UTF-8, "\n" line ends, through a
# pipe) and end with the same status. Wine's settings (WINEPREFIX, ...) come
# from the environment.
set -uo pipefail
linux=$1
exe=$2
# One locale for both: the Linux driver's decimal separator and the
# characters Wine reads from its command line both follow it.
export LC_ALL=C.UTF-8

# Texts stay within the characters both systems' code page 932 tables hold
# alike (the core tests name where they differ).
cases=(
  "2 + 3 ＝"
  "--trace 1 . 5 × 2 ="
  "6 ÷ 0 ＝"
  "0 ÷ 0 ="
  "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 9 9 9 9 = * = * = * = * = * = * = * ="
  "--trace 0 0 0 0 0 AC AC AC AC AC AC"
  "text:ｱｲｳ text:€ text:１２３ text:〒 + 1 ="
  "text:1,5 + 1 ="
  "--help"
  "--version"
  "1 + bogus"
)

failed=0
for c in "${cases[@]}"; do
  read -r -a tokens <<<"$c"
  expected=$(timeout 60 "$linux" "${tokens[@]}" 2>/dev/null | od -An -tx1 -v)
  expected_status=${PIPESTATUS[0]}
  actual=$(timeout 120 wine "$exe" "${tokens[@]}" </dev/null 2>/dev/null | od -An -tx1 -v)
  actual_status=${PIPESTATUS[0]}
  if [ "$expected" != "$actual" ] || [ "$expected_status" != "$actual_status" ]; then
    echo "differs for: $c (status $expected_status on Linux, $actual_status under Wine)"
    diff <(timeout 60 "$linux" "${tokens[@]}" 2>&1) \
      <(timeout 120 wine "$exe" "${tokens[@]}" </dev/null 2>&1) || true
    failed=1
  else
    echo "same: $c"
  fi
done
exit $failed
