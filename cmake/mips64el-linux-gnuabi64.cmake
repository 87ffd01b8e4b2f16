# SPDX-License-Identifier: MIT
# Cross build for 64-bit little-endian MIPS Linux (mips64el) with Debian's
# g++-mips64el-linux-gnuabi64 (see cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(triple mips64el-linux-gnuabi64)
set(qemu qemu-mips64el)
# The emulator as Debian's baseline processor: under its default one
# feclearexcept clears no flag.
set(qemu_options -cpu MIPS64R2-generic)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
