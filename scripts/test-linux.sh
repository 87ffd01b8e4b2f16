#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux legs of scripts/test.sh, on this machine's own processor:
#   scripts/test-linux.sh        every target of build/ (the default preset,
#                                warnings as errors) and every test
#   scripts/test-linux.sh soft   everything that needs no toolkit (the core,
#                                the calculator's logic, the driver, the
#                                hostile texts) again on the software extended
#                                type, the one every processor without the x87
#                                unit computes with, and with its 128-bit
#                                integers as 64-bit halves, as 32-bit
#                                processors have them (the 64-bit processors'
#                                legs run it on unsigned __int128), in
#                                build-soft/
#   scripts/test-linux.sh soak   a million random presses on the calculator
#                                (bench/soak.cpp), in build/
# The tests fail on any compiler warning (DENTAKU_WERROR); builds for users do not.
LEG=${1:-linux}
source "$(dirname "$0")/leg-prelude.sh"

case "$LEG" in
  linux)
    timeout 600 cmake --preset default -DDENTAKU_WERROR=ON
    timeout 3600 cmake --build --preset default
    leg_step "build"
    timeout 1800 ctest --preset default -j "$(nproc)"
    leg_step "tests"
    ;;
  soft)
    timeout 600 cmake --preset headless -B build-soft -DDENTAKU_WERROR=ON \
      -DDENTAKU_SOFT_EXTENDED=ON -DDENTAKU_NO_INT128=ON >/dev/null
    timeout 3600 cmake --build build-soft
    leg_step "build"
    timeout 1800 ctest --test-dir build-soft --output-on-failure -j "$(nproc)"
    leg_step "tests"
    ;;
  soak)
    leg_reference_driver dentaku-soak
    leg_step "build"
    timeout 300 build/bench/dentaku-soak --presses 1000000
    leg_step "soak"
    ;;
  *)
    echo "usage: $0 [soft|soak]" >&2
    exit 2
    ;;
esac
