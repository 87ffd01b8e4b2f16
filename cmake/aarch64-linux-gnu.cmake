# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux (arm64) with Debian's g++-aarch64-linux-gnu.
# The target's libraries come from Debian's multiarch (dpkg --add-architecture
# arm64; libc6:arm64, qt6-base-dev:arm64, ...) in /usr/lib/aarch64-linux-gnu,
# as Debian's own cross builds find them: the package is built from them too.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
