# SPDX-License-Identifier: MIT
# What the cross builds for Linux share (scripts/test-arch.sh): each
# cmake/<triple>.cmake names its triple, processor and emulator, then includes
# this. Debian's cross compiler g++-<triple>; the programs built run on the
# build machine under qemu-user (called by name: no binfmt), ctest's tests
# through it, and a build step that runs a program built here too.
#
# The target's glibc (with its code page 932 converter) and C++ runtime are
# either Debian's multiarch packages, installed in the build machine's own
# root (/usr/lib/<triple>), or the same packages unpacked into a root of their
# own, DENTAKU_TARGET_ROOT, where qemu finds the loader and every file the
# program opens by absolute path (-L) before the build machine's. The cross
# compiler's private copy in /usr/<triple> is of another glibc build, and its
# loader does not mix with them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

set(DENTAKU_TARGET_ROOT "" CACHE PATH "The target's libraries unpacked (empty: multiarch)")
find_program(DENTAKU_QEMU ${qemu})
if(DENTAKU_QEMU)
  set(emulator ${DENTAKU_QEMU} ${qemu_options})
  if(DENTAKU_TARGET_ROOT)
    list(APPEND emulator -L ${DENTAKU_TARGET_ROOT})
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
  # The emulator's command, for the scripts that run a program built here.
  set(DENTAKU_EMULATOR "${emulator}" CACHE INTERNAL "")
endif()
