#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages dentaku needs, in one of five sets:
#   scripts/setup-deps.sh run        to build the program and run it (scripts/run.sh)
#   scripts/setup-deps.sh headless   to show it on a virtual display and take a screenshot
#   scripts/setup-deps.sh web        to build the WebAssembly page and its Node driver
#                                    (cmake --preset web)
#   scripts/setup-deps.sh [test]     everything: the tests, benchmarks, fuzzing, the
#                                    browser tests and the package checks too
#                                    (scripts/test.sh), the Windows leg and the legs of
#                                    the other processors (scripts/test-arch.sh)
#   scripts/setup-deps.sh suite      the Linux build and all its tests, those on a
#                                    display included, on any Debian release (what
#                                    scripts/test-in-chroot.sh --suite installs in
#                                    a release's chroot)
# The first three leave out recommended packages: nothing there needs them. The
# tests get them, as the machines the tests were written on had them.
# Does nothing when everything is already there; needs root (or sudo) otherwise.
set -euo pipefail

# Each package is named in one list only; a set that takes several lists
# takes each package once.
# What every build needs: the build system, and rsvg-convert for the icons.
build=(cmake ninja-build python3 librsvg2-bin)

# Building and running.
run=(
  g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic qt6-translations-l10n qt6-wayland
)

# A virtual display and a screenshot of the window.
headless=(
  xvfb xdotool imagemagick
)

# WebAssembly: Debian's emscripten brings its system libraries prebuilt (the
# exception-handling variants among them), and Node to run the programs;
# GoogleTest from source for the tests under Node (and the Windows build's).
web=(emscripten googletest)

# On top of all these and the suite's (below), for the tests; shellcheck
# and pyflakes3 check the scripts (scripts/lint.sh).
test=(
  clang libclang-rt-dev clang-format shellcheck pyflakes3
  dpkg-dev debhelper lintian appstream desktop-file-utils
  autopkgtest
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  nsis python3-pefile
  chromium chromium-driver python3-selenium
)

# The Linux build's tests, those on a display included, with nothing that is
# one release's own (no compiler of a named version).
suite=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xclip x11-apps x11-utils libxcb1-dev libxcb-damage0-dev
  dbus at-spi2-core python3-pyatspi openbox weston sway xauth
  locales
)

# The page test's other two engines (Firefox driven by puppeteer-core from npm,
# WebKitGTK's MiniBrowser by its WebKitWebDriver) and the checker of the
# page's JavaScript, without their recommended packages (codecs, spelling
# dictionaries, portals: the tests need none, and they double the install).
browsers=(
  firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 eslint
)

# diffoscope, which shows a release's differences (scripts/test-release.sh),
# likewise: it recommends some hundred tools for formats this project has
# none of (ffmpeg, ghostscript ...); without them it still opens archives,
# packages, ELF and text, and shows other bytes in hex.
release=(diffoscope-minimal)

# The clean chroot's build (scripts/build-in-chroot.sh), likewise: pbuilder
# recommends tools for maintaining packages, which a build needs none of.
chroot=(pbuilder debootstrap)

# The arm64 leg (scripts/test-arch.sh arm64), on top of the cross compiler
# and qemu-user below: the arm64 libraries from Debian's multiarch, installed
# beside the amd64 ones: glibc (with its code page 932 converter) and the C++
# runtime for the tests, Qt for the program and its package (a Multi-Arch:
# same package takes the exact version of its amd64 twin, so apt may bring the
# amd64 one up to date too).
arm64=(libc6:arm64 libstdc++6:arm64 qt6-base-dev:arm64 libgl-dev:arm64)

# The browser tests' npm packages (tests/web/package.json) come with npm,
# Debian's unless the machine's Node brings its own.
command -v npm >/dev/null || browsers+=(npm)

# The legs of Debian's other architectures (scripts/architectures, each run by
# scripts/test-arch.sh ARCH): their cross compilers g++-TRIPLE and qemu-user
# (its programs called by name: no binfmt). Their glibc and C++ runtime are
# not installed (arm64's above aside): the leg fetches them with apt-get
# download into a root of its own, for which apt reads these architectures'
# package lists, dpkg's foreign architectures.
cross=(qemu-user)
foreign=()
while read -r arch triple; do
  cross+=("g++-$triple")
  foreign+=("$arch")
done < <(grep -v '^#' "$(dirname "$0")/architectures")

options=(--no-install-recommends)
extra=()  # installed without their recommended packages
# wine64 recommends wine32, which exists for 32-bit architectures only: with
# theirs in dpkg's list, apt would take an ARM or i386 Wine (and some 200 of
# that architecture's libraries) whose loader then shadows wine64's. Named
# with a "-", apt installs none of them.
no_wine32=(wine32:i386- wine32:armhf- wine32:armel-)
case "${1:-test}" in
  run) packages=("${build[@]}" "${run[@]}") ;;
  headless) packages=("${headless[@]}") ;;
  web) packages=("${build[@]}" "${web[@]}") ;;
  suite) packages=("${build[@]}" "${run[@]}" "${headless[@]}" "${suite[@]}") options=() ;;
  test)
    packages=("${build[@]}" "${run[@]}" "${headless[@]}" "${web[@]}" "${suite[@]}" "${test[@]}"
      "${arm64[@]}" "${cross[@]}")
    options=("${no_wine32[@]}")
    extra=("${browsers[@]}" "${release[@]}" "${chroot[@]}")
    ;;
  *)
    echo "usage: $0 [run|headless|web|test|suite]" >&2
    exit 2
    ;;
esac

# What dpkg has installed, read once (every leg asks again, so this is on the
# path of each): a package by its name, and by name:architecture too, as
# dpkg names the packages of which each architecture has its own.
declare -A present=()
native=$(dpkg --print-architecture)
while read -r name status; do
  [ "$status" = installed ] || continue
  present[$name]=1
  present[${name%:"$native"}]=1
done < <(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' 2>/dev/null)
installed() { [ -n "${present[$1]:-}" ]; }
missing=() missing_extra=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${extra[@]}"; do installed "$p" || missing_extra+=("$p"); done
# The foreign architectures must be in dpkg's before apt's lists are read
# (once; adding one again does nothing).
new_architectures=()
if [ "${1:-test}" = test ]; then
  for a in "${foreign[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$a" || new_architectures+=("$a")
  done
fi
# shellcheck source=scripts/as-root.sh
. "$(dirname "$0")/as-root.sh"
# Other installs may be running: wait for dpkg's lock rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=900)
if [ $((${#missing[@]} + ${#missing_extra[@]} + ${#new_architectures[@]})) -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  for a in "${new_architectures[@]}"; do
    as_root dpkg --add-architecture "$a"
  done
  as_root "${apt[@]}" update -qq
fi
if [ $((${#missing[@]} + ${#missing_extra[@]})) -gt 0 ]; then
  echo "dentaku: installing ${missing[*]} ${missing_extra[*]}" >&2
  [ ${#missing[@]} -eq 0 ] || as_root "${apt[@]}" install -y -qq "${options[@]}" "${missing[@]}"
  [ ${#missing_extra[@]} -eq 0 ] ||
    as_root "${apt[@]}" install -y -qq --no-install-recommends "${missing_extra[@]}"
fi

# The tests run dentaku-keys under a locale whose decimal separator is ",".
if [[ "${1:-test}" =~ ^(test|suite)$ ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "dentaku: generating the locale de_DE.UTF-8" >&2
  as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
