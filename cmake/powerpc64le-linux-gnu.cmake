# SPDX-License-Identifier: MIT
# Cross build for 64-bit little-endian POWER Linux (ppc64el; long double is
# IBM's double-double) with Debian's g++-powerpc64le-linux-gnu (see
# cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(triple powerpc64le-linux-gnu)
set(qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
