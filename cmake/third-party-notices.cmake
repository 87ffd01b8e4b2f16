# SPDX-License-Identifier: MIT
# cmake -DGCC=<copyright> -DMINGW=<copyright> -DGPL3=<licence> -DOUTPUT=<file>
#       -P third-party-notices.cmake
# Writes the notices of the runtime linked statically into dentaku's Windows
# programs, from Debian's copyright files of the packages it comes from.
file(READ ${GCC} gcc)
file(READ ${MINGW} mingw)
file(READ ${GPL3} gpl3)
file(WRITE ${OUTPUT} "\
Third-party software in dentaku.exe and dentaku-keys.exe
=========================================================

Both programs are linked statically with these runtime libraries, built by
Debian's mingw-w64 cross compilers:

- libstdc++ and libgcc, part of GCC: GNU General Public License version 3
  with the GCC Runtime Library Exception, version 3.1 (the exception's text
  is in section 1, the licence's in section 3). The exception allows the programs to be distributed under the
  licence of their choice (dentaku: MIT, see LICENSE).
- The mingw-w64 C runtime start-up code and its library parts, and
  winpthreads (the POSIX threads library of mingw-w64): the licences in section 2.

Sections 1 and 2 are Debian's copyright files of the packages the libraries come
from, unchanged; section 3 is the licence text they refer to, as Debian has it
(/usr/share/common-licenses/GPL-3).


Section 1: GCC (package gcc-mingw-w64-base)
===========================================

${gcc}

Section 2: mingw-w64 (package mingw-w64-x86-64-dev)
===================================================

${mingw}

Section 3: GNU General Public License, version 3
================================================

${gpl3}")
