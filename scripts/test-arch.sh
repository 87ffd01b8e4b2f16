#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The leg of one more processor: scripts/test-arch.sh ARCH, ARCH a Debian
# architecture of scripts/architectures.
# It cross-builds the calculator with Debian's g++-<triple> (preset ARCH,
# toolchain file cmake/<triple>.cmake, into build-ARCH/), runs its tests under
# qemu-user (the core tests check the software extended type, or the x87 unit
# on i386, against the x87 unit's recorded results there), and compares its
# dentaku-keys with the x86-64 one in build/ byte for byte
# (scripts/compare-drivers.py: an edge-case table and 10 000 random key
# sequences, in one run of each driver), then again under a decimal comma
# (de_DE.UTF-8). On arm64 the real program too: the Debian package
# cross-built into build-deb-arm64/, lintian-clean, unpacked there (not
# installed over the amd64 one), and the end-to-end test run on its dentaku
# under qemu-aarch64 on a virtual display. Every step has a time limit; it
# says what each one took.
#
# What is built and run is named once, in CMakePresets.json (the hidden
# presets "cross"): the window backend (DENTAKU_UI_BACKEND), the targets of
# the build presets and the tests of the test presets (a test the cross builds
# are to run joins both lists by name): the core tests (the x87 corpus among
# them), the logic tests on the headless calculator and the hostile display
# texts. The tests that start dentaku-keys as a process of their own
# (DentakuKeys*) are not built in a cross build (tests/app): a program under
# qemu cannot start another program of its processor without binfmt; the
# comparison below runs that driver.
#
# The target's glibc and C++ runtime: arm64's are Debian's multiarch packages
# (its Qt too, for the package). The others' are the same Debian packages
# (libc6, libstdc++6, libgcc-s1, gcc-12-base) fetched with apt-get download and
# unpacked into build-ARCH/root, where qemu -L finds them: multiarch cannot
# install them for every architecture beside the amd64 ones (a mirror's
# security suite may carry some architectures only, and Multi-Arch: same
# packages must be of one version), and a root of their own costs no install.
arch=${1:-}
triple=$(sed -n "s/^$arch \([^ ]*\)\$/\1/p" "$(dirname "$0")/architectures")
if [ -z "$arch" ] || [ -z "$triple" ]; then
  echo "usage: $0 ARCH, one of: $(sed -n 's/^\([a-z0-9]*\) .*/\1/p' "$(dirname "$0")/architectures" | xargs)" >&2
  exit 2
fi

# shellcheck disable=SC2034 # the prelude's
LEG=$arch
source "$(dirname "$0")/leg-prelude.sh"

# The reference: the x86-64 driver (and the end-to-end test's close-window).
leg_reference_driver close-window
leg_step "x86-64 dentaku-keys"

build="build-$arch"
target_root=()
if [ "$arch" != arm64 ]; then
  root=$PWD/$build/root
  if [ ! -f "$root/.unpacked" ]; then
    rm -rf "$root" "$build/debs"
    mkdir -p "$root" "$build/debs"
    (cd "$build/debs" &&
      timeout 600 apt-get download -q -o APT::Sandbox::User=root \
        "libc6:$arch" "libstdc++6:$arch" "libgcc-s1:$arch" "gcc-12-base:$arch")
    for deb in "$build"/debs/*.deb; do
      dpkg-deb -x "$deb" "$root"
    done
    # The 64-bit loaders' links (mips64el's /lib64/ld.so.1, ppc64el's
    # /lib64/ld64.so.2) are absolute: made relative, they stay inside the root.
    for link in "$root"/lib64/*; do
      if [ -L "$link" ] && [ "$(readlink "$link" | cut -c1)" = / ]; then
        ln -sfn "..$(readlink "$link")" "$link"
      fi
    done
    # The build machine's locales are little-endian: a big-endian program
    # reads its own, made here into the root, where qemu looks first.
    if [ "$(echo __BYTE_ORDER__ | "$triple-gcc" -E -P -x c - | tr -d '[:space:]')" = 4321 ]; then
      mkdir -p "$root/usr/lib/locale"
      for locale in C.UTF-8:C de_DE.UTF-8:de_DE; do
        timeout 300 localedef --big-endian --prefix "$root" -f UTF-8 -i "${locale#*:}" \
          "${locale%%:*}"
      done
    fi
    touch "$root/.unpacked"
  fi
  target_root=(-DDENTAKU_TARGET_ROOT="$root")
  leg_step "$arch's glibc and C++ runtime into $root"
fi

cmake --preset "$arch" -DDENTAKU_WERROR=ON "${target_root[@]}" >/dev/null
timeout 3600 cmake --build --preset "$arch"
leg_step "cross build ($build)"

timeout 1800 ctest --preset "$arch" -j "$(nproc)" </dev/null
leg_step "tests under qemu"

# The emulator's command as the toolchain file made it (a CMake list).
emulator=$(sed -n 's/^DENTAKU_EMULATOR:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' ' ')
leg_compare_drivers "$emulator $build/src/dentaku-keys" "$build/compare-input.txt"
leg_step "dentaku-keys compared with x86-64"

if [ "$arch" = arm64 ]; then
  # The package, cross-built. The tests ran above.
  out="build-deb-arm64"
  mkdir -p "$out"
  log=$build/package.log
  DENTAKU_DEB_DIR=$out DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    timeout 3600 scripts/package.sh -a arm64 -Pcross,nocheck >"$log" 2>&1 ||
    { tail -n 80 "$log"; echo "arm64: the package build failed (log: $log)" >&2; exit 1; }
  changes=$(ls "$out"/dentaku_*_arm64.changes)
  deb=$(ls "$out"/dentaku_*_arm64.deb)
  leg_step "package built"
  # (the ITP bug the first upload closes is the uploader's: docs/debian.md)
  timeout 600 lintian --fail-on error,warning --display-info --pedantic \
    --suppress-tags initial-upload-closes-no-bugs "$changes"
  leg_step "lintian"

  # Unpacked beside the amd64 one; its programs run on the arm64 libraries
  # dpkg installed (Qt, glibc), through a wrapper that keeps the program's PID.
  root=$out/root
  rm -rf "$root"
  dpkg-deb -x "$deb" "$root"
  program=$out/dentaku-under-qemu
  printf '#!/bin/sh\nexec qemu-aarch64 "%s" "$@"\n' "$PWD/$root/usr/bin/dentaku" >"$program"
  chmod +x "$program"
  [ "$(timeout 60 qemu-aarch64 "$root/usr/bin/dentaku-keys" 1 + 2 = 2>/dev/null | head -n 1)" = "display: 3" ]
  timeout 300 scripts/with-xvfb.sh tests/qt/e2e/e2e.sh "$program" build/tests/qt/e2e/close-window "$out/e2e"
  leg_step "end to end under qemu-aarch64"
  echo "arm64: $deb built, lintian clean; tests, dentaku-keys and the end-to-end test as on x86-64;" \
    "$((SECONDS - LEG_STARTED)) s in all" >&2
else
  echo "$arch: tests and dentaku-keys as on x86-64; $((SECONDS - LEG_STARTED)) s in all" >&2
fi
