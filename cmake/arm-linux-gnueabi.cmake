# SPDX-License-Identifier: MIT
# Cross build for 32-bit ARM Linux with software floating point (armel) with
# Debian's g++-arm-linux-gnueabi (see cross-linux.cmake).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabi)
set(qemu qemu-arm)
# No note that GCC 7.1 changed how some arguments are passed: nothing here
# links with code built before it.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
