#!/usr/bin/env bash
# Builds dentaku and runs every test. On a fresh Debian 12 machine it first
# installs what the build and the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=${DENTAKU_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
