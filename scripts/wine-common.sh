# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What every script that starts Wine here shares (sourced: the Windows leg,
# scripts/wine-starts.sh).
#
#   wine_fixed_layout "$@"   first thing in the script: runs it again (exec)
#                            with the address space not randomised, for it and
#                            everything it starts, Wine included
#   start_wine PREFIX [wineboot option]
#                            the prefix's server, kept running (-p), and its
#                            services, every stream on /dev/null
#
# Why the fixed layout: Debian's wine64 has no preloader. It is a program at a
# fixed address (0x7d000000), and the kernel puts its heap at a random page in
# the gibibyte after it; Wine must then map the shared user data page at
# 0x7ffe0000, inside that gibibyte. When the heap has landed just below that
# page (about one start in several thousand), the page is taken and Wine ends
# before the program's first instruction: status 1, and only the message
# "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user
# data: c0000018", which WINEDEBUG=-all hides. Without randomisation the heap
# starts right after wine64, 48 MiB below that page, on every start.

wine_fixed_layout() {
  local personality
  personality=$(cat /proc/self/personality)
  # ADDR_NO_RANDOMIZE, inherited by every child
  if (((0x$personality & 0x0040000) == 0)); then
    exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
  fi
}

export WINEARCH=win64 WINEDEBUG=-all
# Nothing here needs .NET or HTML, whose installers would ask to download, and
# Wine is not to write menu entries into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

# Wine's services inherit the standard streams of whatever starts them, and
# live on after it: started by a test, they would hold ctest's (or CI's) pipes
# open forever. So each prefix's server (kept running between programs) and
# services start here first, with every stream on /dev/null.
start_wine() { # prefix [wineboot option]
  WINEPREFIX=$1 timeout 60 wineserver -p </dev/null >/dev/null 2>&1
  WINEPREFIX=$1 timeout 180 wineboot ${2:+"$2"} </dev/null >/dev/null 2>&1
}
