# SPDX-License-Identifier: MIT
# Cross build for 64-bit IBM Z Linux (s390x, big-endian) with Debian's
# g++-s390x-linux-gnu (see cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
