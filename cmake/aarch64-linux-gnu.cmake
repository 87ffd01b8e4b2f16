# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux (arm64) with Debian's g++-aarch64-linux-gnu.
# The target's libraries come from Debian's multiarch (dpkg --add-architecture
# arm64; libc6:arm64, qt6-base-dev:arm64, ...) in /usr/lib/aarch64-linux-gnu,
# as Debian's own cross builds find them. The programs built here run under
# qemu-aarch64 (Debian's qemu-user) on the build machine: ctest runs the tests
# through it, and a build step that runs a program built here does too.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# No -L: the arm64 loader and libraries are the ones dpkg installed in the
# build machine's own root (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu),
# the same a Debian arm64 system has, glibc's gconv modules (code page 932)
# included. The cross compiler's private copy in /usr/aarch64-linux-gnu is of
# another glibc build, and its loader does not mix with them.
find_program(DENTAKU_QEMU_AARCH64 qemu-aarch64)
if(DENTAKU_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${DENTAKU_QEMU_AARCH64})
endif()
