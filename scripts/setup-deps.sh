#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages dentaku needs, in one of four sets:
#   scripts/setup-deps.sh run        to build the program and run it (scripts/run.sh)
#   scripts/setup-deps.sh headless   to show it on a virtual display and take a screenshot
#   scripts/setup-deps.sh web        to build the WebAssembly page and its Node driver
#                                    (cmake --preset web)
#   scripts/setup-deps.sh [test]     everything: the tests, benchmarks, fuzzing, the
#                                    browser tests and the package checks too
#                                    (scripts/test.sh), the Windows leg and the arm64 leg
# The first three leave out recommended packages: nothing there needs them. The
# tests get them, as the machines the tests were written on had them.
# Does nothing when everything is already there; needs root (or sudo) otherwise.
set -euo pipefail

# Building and running.
run=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools libgl-dev
  librsvg2-bin
  fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
)

# A virtual display and a screenshot of the window.
headless=(
  xvfb xdotool imagemagick
)

# WebAssembly: Debian's emscripten brings its system libraries prebuilt (the
# exception-handling variants among them), and Node to run the programs;
# GoogleTest from source for the tests under Node.
web=(
  cmake ninja-build python3 emscripten googletest
)

# On top of all three, for the tests.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xdotool xclip x11-apps x11-utils imagemagick libxcb1-dev libxcb-damage0-dev
  dbus at-spi2-core python3-pyatspi openbox weston sway
  dpkg-dev debhelper lintian appstream desktop-file-utils
  locales
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64
  nsis python3-pefile
  chromium chromium-driver python3-selenium
  g++-aarch64-linux-gnu
)

# The arm64 leg (scripts/test-arm64.sh): the cross compiler, qemu-user to run
# what it builds (qemu-aarch64, called by name: no binfmt), and the arm64
# libraries from Debian's multiarch, installed beside the amd64 ones: glibc
# (with its code page 932 converter) and the C++ runtime for the tests, Qt for
# the program and its package (a Multi-Arch: same package takes the exact
# version of its amd64 twin, so apt may bring the amd64 one up to date too).
arm64=(
  g++-aarch64-linux-gnu qemu-user
  libc6:arm64 libstdc++6:arm64 qt6-base-dev:arm64 libgl-dev:arm64
)

options=(--no-install-recommends)
case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  headless) packages=("${headless[@]}") ;;
  web) packages=("${web[@]}") ;;
  test) packages=("${run[@]}" "${headless[@]}" "${web[@]}" "${test[@]}" "${arm64[@]}") options=() ;;
  *)
    echo "usage: $0 [run|headless|web|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Other installs may be running: wait for dpkg's lock rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=900)
if [ ${#missing[@]} -gt 0 ]; then
  echo "dentaku: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  # The arm64 packages need arm64 in dpkg's architectures before apt's lists
  # are read (once; adding it again does nothing).
  if [ "${1:-test}" = test ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  $sudo "${apt[@]}" update -qq
  $sudo "${apt[@]}" install -y -qq "${options[@]}" "${missing[@]}"
fi

# The tests run dentaku-keys under a locale whose decimal separator is ",".
if [ "${1:-test}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "dentaku: generating the locale de_DE.UTF-8" >&2
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
