# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The checks of the test scripts, sourced by each:
#   check WHAT EXPECTED ACTUAL   prints ok or FAIL and counts the failures
#   finish                       ends the script: status 1 if a check failed
failures=0
check() { # what expected actual
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
  echo "all checks passed"
  exit 0
}
