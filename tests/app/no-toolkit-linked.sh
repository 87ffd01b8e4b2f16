#!/bin/sh
# SPDX-License-Identifier: MIT
# no-toolkit-linked.sh BINARY...: fails, naming the binary and the library,
# when a binary needs a toolkit's or a window system's library (Qt, X11, xcb,
# Wayland, GL, D-Bus, fontconfig, ICU, GLib) or names a Qt symbol.
set -eu
status=0
for binary in "$@"; do
  needed=$(objdump -p "$binary" | sed -n 's/^ *NEEDED *//p')
  for library in $needed; do
    case $library in
    libQt* | libX* | libxcb* | libwayland* | libGL* | libEGL* | libdbus* | libfontconfig* | \
      libfreetype* | libicu* | libglib* | libgobject*)
      echo "$binary: needs $library" >&2
      status=1
      ;;
    esac
  done
  if nm -C "$binary" 2>/dev/null | grep -q ' Q[A-Z][A-Za-z]*::'; then
    echo "$binary: holds Qt's code" >&2
    status=1
  fi
  echo "$binary: ${needed:-no libraries}" | tr '\n' ' '
  echo
done
exit $status
