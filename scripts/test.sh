#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds dentaku and runs its tests, leg by leg, stopping at the first leg
# that fails. On a fresh Debian 12 machine it first installs what the build
# and the tests need (scripts/setup-deps.sh test).
#   scripts/test.sh            every leg, in the order of the table below
#   scripts/test.sh LEG...     the legs named, in the order named
#   scripts/test.sh --list     the legs' names, each with its time limit and
#                              command
# DENTAKU_SKIP_RELIABILITY=1 leaves the soak, sanitizers and fuzz legs out of
# a run of every leg (a quicker local run); it does not touch legs named.
# Each leg runs under its time limit and says on stderr what it took.
set -euo pipefail
cd "$(dirname "$0")/.."

# The legs: a leg is one line, its name, its time limit in seconds (on two
# cores each takes a fraction of it) and its command.
leg_names=()
declare -A leg_limit=() leg_command=()
leg() { # name seconds command [argument...]
  leg_names+=("$1")
  leg_limit[$1]=$2
  leg_command[$1]=$(printf '%q ' "${@:3}")
}
# clang-format on the C++, shellcheck on the shell scripts, pyflakes3 on the
# Python.
leg format 600 scripts/lint.sh
# Every target of build/ (-DDENTAKU_WERROR=ON) and every test.
leg linux 2400 scripts/test-linux.sh
# What needs no toolkit, on the software extended type, in build-soft/.
leg soft 1200 scripts/test-linux.sh soft
# The mingw-w64 build and its tests under Wine.
leg windows 2400 scripts/test-windows.sh
# Each of Debian's other architectures, under qemu-user.
while read -r arch _; do
  leg "$arch" 2400 scripts/test-arch.sh "$arch"
done < <(grep -v '^#' scripts/architectures)
# The emscripten build under Node, and the page in three browsers.
leg web 2400 scripts/test-web.sh
# The Debian package, installed, end to end and with autopkgtest.
leg package 2400 scripts/test-package.sh
# The source package built in a clean Debian 12 chroot, as Debian's build
# daemons build it, with only its Build-Depends: proves they are complete.
leg chroot 3000 scripts/build-in-chroot.sh
# The same in Debian 13, then its autopkgtests there, on the package built
# there and on Debian 12's (forky and sid: docs/debian-releases.md).
leg chroot-trixie 3000 scripts/build-in-chroot.sh trixie
leg autopkgtest-trixie 1800 scripts/test-in-chroot.sh trixie
# The release made twice, the same bytes.
leg release 3000 scripts/test-release.sh
# A million random presses on the calculator.
leg soak 600 scripts/test-linux.sh soak
# Every test again under AddressSanitizer and UBSan.
leg sanitizers 3000 scripts/sanitize.sh
# Each fuzz target for 20 s.
leg fuzz 1200 scripts/fuzz.sh 20
reliability=(soak sanitizers fuzz)

if [ "${1:-}" = --list ]; then
  width=0
  for name in "${leg_names[@]}"; do [ ${#name} -le "$width" ] || width=${#name}; done
  for name in "${leg_names[@]}"; do
    printf '%-*s %5s s  %s\n' "$width" "$name" "${leg_limit[$name]}" "${leg_command[$name]% }"
  done
  exit 0
fi
run=("$@")
if [ ${#run[@]} -eq 0 ]; then
  for name in "${leg_names[@]}"; do
    if [ "${DENTAKU_SKIP_RELIABILITY:-0}" = 1 ] && [[ " ${reliability[*]} " == *" $name "* ]]; then
      continue
    fi
    run+=("$name")
  done
fi
for name in "${run[@]}"; do
  [ -n "${leg_limit[$name]:-}" ] || {
    echo "$0: no leg $name; the legs: ${leg_names[*]}" >&2
    exit 2
  }
done

timeout 3600 scripts/setup-deps.sh test
for name in "${run[@]}"; do
  started=$SECONDS
  echo "test.sh: leg $name: ${leg_command[$name]}" >&2
  status=0
  # The legs' own steps have time limits; this one ends a leg that hangs
  # between them. A leg runs with no standard input: none reads one.
  eval "timeout --kill-after=60 ${leg_limit[$name]} ${leg_command[$name]}" </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    [ "$status" -ne 124 ] || echo "test.sh: leg $name over its ${leg_limit[$name]} s" >&2
    echo "test.sh: leg $name FAILED (exit status $status) after $((SECONDS - started)) s" >&2
    exit 1
  fi
  echo "test.sh: leg $name passed in $((SECONDS - started)) s" >&2
done
echo "test.sh: ${run[*]}: all passed in $SECONDS s" >&2
