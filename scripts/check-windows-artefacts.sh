#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Windows programs and their zip in a build tree (build-windows by
# default): each .exe imports only DLLs that every Windows has (the C++
# runtime, libgcc and winpthreads are linked in), has the right subsystem,
# its manifest, icon and version resource; the zip holds both programs,
# LICENSE and the notices; the setup program is there. Prints each program's
# size and imports. (What the manifest says, and what the setup program
# installs, are tests: windows.manifest and windows.setup.)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres

# DLLs of Windows itself (lower case). Anything else (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll, ...) would have to travel with the
# program.
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll advapi32.dll shell32.dll "
system_dlls+=" shlwapi.dll ole32.dll oleaut32.dll uxtheme.dll imm32.dll msvcrt.dll ucrtbase.dll "
system_dlls+=" version.dll dwmapi.dll shcore.dll ntdll.dll ws2_32.dll "

failed=0
check() { # exe subsystem
  local exe=$1 subsystem=$2 dlls
  if [ ! -f "$exe" ]; then
    echo "missing: $exe" >&2
    failed=1
    return
  fi
  local headers
  headers=$($objdump -p "$exe")
  dlls=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)
  # shellcheck disable=SC2086 # the names on one line
  echo "$(basename "$exe"): $(stat -c %s "$exe") bytes, imports:" $dlls
  for dll in $dlls; do
    case "$system_dlls" in
      *" $dll "*) ;;
      *) echo "$(basename "$exe") imports $dll, which is not a Windows system DLL" >&2 && failed=1 ;;
    esac
  done
  if ! grep -q "^Subsystem.*($subsystem)" <<<"$headers"; then
    echo "$(basename "$exe") is not a $subsystem program" >&2
    failed=1
  fi
  local resources
  resources=$($windres -i "$exe" -O rc 2>/dev/null) || true
  grep -q '^1 24 ' <<<"$resources" || { echo "$(basename "$exe") has no manifest" >&2 && failed=1; }
  grep -q '"MAINICON" 14' <<<"$resources" || { echo "$(basename "$exe") has no icon" >&2 && failed=1; }
  grep -q 'VERSIONINFO' <<<"$resources" || { echo "$(basename "$exe") has no version" >&2 && failed=1; }
}

check "$build/src/dentaku.exe" "Windows GUI"
check "$build/src/dentaku-keys.exe" "Windows CUI"

zips=("$build"/dentaku-*-win64.zip)
zip=${zips[0]}
if [ ! -f "$zip" ]; then
  echo "no zip in $build" >&2
  failed=1
else
  listing=$(cmake -E chdir "$build" cmake -E tar tf "$(basename "$zip")")
  for f in dentaku.exe dentaku-keys.exe LICENSE THIRD-PARTY-NOTICES.txt; do
    grep -q "/$f\$" <<<"$listing" || { echo "$zip lacks $f" >&2 && failed=1; }
  done
  echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
fi
setups=("$build"/dentaku-*-setup.exe)
setup=${setups[0]}
if [ ! -f "$setup" ]; then
  echo "no setup program in $build (is Debian's nsis installed?)" >&2
  failed=1
else
  echo "$(basename "$setup"): $(stat -c %s "$setup") bytes"
fi
exit $failed
