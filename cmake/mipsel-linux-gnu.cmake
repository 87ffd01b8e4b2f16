# SPDX-License-Identifier: MIT
# Cross build for 32-bit little-endian MIPS Linux (mipsel) with Debian's
# g++-mipsel-linux-gnu (see cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR mips)
set(triple mipsel-linux-gnu)
set(qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
