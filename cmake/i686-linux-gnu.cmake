# SPDX-License-Identifier: MIT
# Cross build for 32-bit x86 Linux (i386: i686 without SSE, the x87 unit
# computing doubles too) with Debian's g++-i686-linux-gnu (see
# cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
