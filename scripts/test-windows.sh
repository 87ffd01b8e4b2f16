#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows leg: cross-builds dentaku for 64-bit Windows with mingw-w64
# (preset "windows", build-windows/), runs its tests under Wine in a Wine
# prefix inside the build tree, checks that the programs import only system
# DLLs, and makes the zip. Every step has a time limit, and no Wine process is
# left when it ends, whatever way it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

# dentaku-keys.exe is compared with the Linux dentaku-keys in build/ (which
# scripts/test.sh has built by now).
[ -f build/CMakeCache.txt ] || cmake --preset default -DDENTAKU_WERROR=ON
timeout 3600 cmake --build --preset default --target dentaku-keys

build=build-windows
cmake --preset windows -DDENTAKU_WERROR=ON -DDENTAKU_LINUX_KEYS="$PWD/build/src/dentaku-keys"
timeout 3600 cmake --build --preset windows

export WINEPREFIX="$PWD/$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all
# Nothing here needs .NET or HTML, whose installers would ask to download, and
# Wine is not to write menu entries into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

stop_wine() {
  timeout 60 wineserver -k >/dev/null 2>&1 || true
  timeout 60 wineserver -w >/dev/null 2>&1 || true
}
trap stop_wine EXIT

# Wine's services inherit the standard streams of whatever starts them, and
# live on after it: started by a test, they would hold ctest's (or CI's) pipes
# open forever. So the server (kept running between programs) and the prefix's
# services start here first, with every stream on /dev/null.
timeout 60 wineserver -k >/dev/null 2>&1 || true # one left by a run that was cut short
mkdir -p "$WINEPREFIX"
timeout 60 wineserver -p </dev/null >/dev/null 2>&1
if [ -f "$WINEPREFIX/system.reg" ]; then
  timeout 180 wineboot </dev/null >/dev/null 2>&1
else
  echo "dentaku: making the Wine prefix $WINEPREFIX" >&2
  timeout 180 wineboot -i </dev/null >/dev/null 2>&1
fi

# Wine's null graphics driver: windows are made and work, with no display, for
# every test that shows nothing. The end-to-end test shows dentaku.exe on X,
# in a Wine desktop "dentaku" (wine explorer /desktop=dentaku,WxH,x11) that the
# prefix starts dentaku.exe in: so the test runs it with wine itself, which
# waits for it and gives its exit code. The window's face
# "ＭＳ Ｐゴシック" is Windows' own; Wine's stand-in draws ASCII as boxes, so it
# is the IPA P Gothic here; and the boxes' and title bars' face, Tahoma, links
# to it for the Japanese characters it lacks. Wine's own faces (Tahoma, and
# Marlett, whose letters are the title bar's button symbols) are in
# /usr/share/wine/fonts, which Debian's Wine 8 misses: it asks for its data
# directory's fonts as ".../share/wine\../fonts", a path Windows calls invalid,
# so the faces are named here as an extra font directory.
# regedit reads the .reg as UTF-16.
reg="$build/wine-settings.reg"
link=$(printf 'ipagp.ttf,IPAPGothic\0\0' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v |
  tr -s ' \n' ',' | sed 's/^,//; s/,$//')
{
  printf '\xff\xfe'
  iconv -f UTF-8 -t UTF-16LE <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]
"Graphics"="null"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts]
"Path"="Z:\\\\usr\\\\share\\\\wine\\\\fonts"

[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\dentaku.exe\\Explorer]
"Desktop"="dentaku"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"ＭＳ Ｐゴシック"="IPAPGothic"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]
"Tahoma"=hex(7):$link
EOF
} >"$reg"
timeout 60 wine regedit /S "Z:$(pwd -P | tr / '\\')\\${reg//\//\\}" </dev/null >/dev/null 2>&1
# The desktop window of a new prefix was made with the default driver before
# these settings existed, and a window made on it fails (error 1400): start the
# prefix's session again, on the null driver now.
stop_wine
timeout 60 wineserver -p </dev/null >/dev/null 2>&1
timeout 180 wineboot </dev/null >/dev/null 2>&1

timeout 1800 ctest --preset windows -j "$(nproc)" </dev/null
echo "dentaku: the Win32 window end to end: $build/tests/windows/e2e-screenshot.png"

# The programs and their zip: system DLLs only, subsystems, icon and version.
scripts/check-windows-artefacts.sh "$build"
