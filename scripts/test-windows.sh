#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows leg: cross-builds dentaku for 64-bit Windows with mingw-w64
# (preset "windows", build-windows/), runs its tests under Wine in a Wine
# prefix inside the build tree, compares dentaku-keys.exe with the x86-64
# dentaku-keys in build/ byte for byte (scripts/compare-drivers.py: the
# edge-case table and 10 000 random key sequences in one run of each driver,
# under a decimal point and under a decimal comma), checks that the programs
# import only system DLLs, and makes the zip. Every step has a time limit, and
# no Wine process is left when it ends, whatever way it ends. The whole leg
# runs with the address space not randomised: Wine then starts every time
# (scripts/wine-common.sh says why).
source "$(dirname "$0")/wine-common.sh"
wine_fixed_layout "$@"
source "$(dirname "$0")/leg-prelude.sh"

# The reference: the x86-64 driver.
# shellcheck disable=SC2119 # no further targets
leg_reference_driver
leg_step "x86-64 dentaku-keys"

build="build-windows"
cmake --preset windows -DDENTAKU_WERROR=ON >/dev/null
timeout 3600 cmake --build --preset windows
leg_step "cross build ($build)"

export WINEPREFIX="$PWD/$build/wineprefix"

# The tests' prefix (96 pixels per inch), kept between runs, and two made
# afresh from it for each run: one whose screen is 144 pixels per inch, and
# one for the setup program, which must find a prefix that never saw dentaku.
prefixes=("$WINEPREFIX" "$WINEPREFIX-144" "$WINEPREFIX-setup")
stop_wine() {
  local prefix
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX=$prefix timeout 60 wineserver -k >/dev/null 2>&1 || true
  done
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX=$prefix timeout 60 wineserver -w >/dev/null 2>&1 || true
  done
}
trap stop_wine EXIT

# The prefix's settings (tests/win32/wine-settings.reg.in) at a resolution,
# through regedit, which reads a .reg file as UTF-16.
apply_settings() { # prefix pixels-per-inch
  local reg="$build/wine-settings-$2.reg"
  {
    printf '\xff\xfe'
    sed "s/@LOGPIXELS@/$(printf %08x "$2")/" tests/win32/wine-settings.reg.in |
      iconv -f UTF-8 -t UTF-16LE
  } >"$reg"
  # shellcheck disable=SC1003 # a backslash, not an escape
  WINEPREFIX=$1 timeout 60 wine regedit /S "Z:$(pwd -P | tr / '\\')\\${reg//\//\\}" \
    </dev/null >/dev/null 2>&1
}

stop_wine # one left by a run that was cut short
mkdir -p "$WINEPREFIX"
if [ -f "$WINEPREFIX/system.reg" ]; then
  start_wine "$WINEPREFIX"
else
  echo "dentaku: making the Wine prefix $WINEPREFIX" >&2
  start_wine "$WINEPREFIX" -i
fi
apply_settings "$WINEPREFIX" 96
stop_wine
rm -rf "${prefixes[1]}" "${prefixes[2]}"
cp -a "$WINEPREFIX" "${prefixes[1]}"
cp -a "$WINEPREFIX" "${prefixes[2]}"
WINEPREFIX=${prefixes[1]} timeout 60 wineserver -p </dev/null >/dev/null 2>&1
apply_settings "${prefixes[1]}" 144
# The desktop window of a new prefix was made with the default driver before
# these settings existed, and a window made on it fails (error 1400); a
# session's resolution is read when it starts: start every prefix's session
# again, with its settings now.
stop_wine
for prefix in "${prefixes[@]}"; do
  start_wine "$prefix"
done
leg_step "Wine prefixes"

timeout 1800 ctest --preset windows -j "$(nproc)" </dev/null
echo "dentaku: the Win32 window end to end: $build/tests/win32/e2e-screenshot.png," \
  "at 144 pixels per inch: $build/tests/win32/144dpi/e2e-screenshot.png"
leg_step "tests under Wine"

# dentaku-keys.exe against the x86-64 driver, one Wine start for each batch.
# Its decimal separator is the Windows user's locale, which Wine takes from
# the Unix locale it starts in (LC_ALL, which the comparer sets for both
# drivers); its code page 932 is Windows' table. The decimal-comma batch runs
# in a throw-away copy of the tests' prefix: a prefix started under another
# locale takes its code pages, and on a new OEM code page Wine puts back its
# own FontLink\SystemLink, without the link the boxes' Japanese is drawn
# through (the prefix docs/windows.md has users run dentaku.exe in).
stop_wine
comma_prefix="$WINEPREFIX-comma"
prefixes+=("$comma_prefix")
rm -rf "$comma_prefix"
cp -a "$WINEPREFIX" "$comma_prefix"
start_wine "$WINEPREFIX"
start_wine "$comma_prefix"
# Wine's own error messages are kept for the comparison's starts of Wine: a
# start that fails then says why on the standard error the comparer shows
# with a differing run.
WINEDEBUG=-all,err+all LEG_COMMA_OTHER="env WINEPREFIX=$comma_prefix wine $build/src/dentaku-keys.exe" \
  leg_compare_drivers "wine $build/src/dentaku-keys.exe" "$build/compare-input.txt" \
  --other-table windows
stop_wine
rm -rf "$comma_prefix"
leg_step "dentaku-keys.exe compared with x86-64"

# The programs, their zip and their setup program: system DLLs only,
# subsystems, manifest, icon and version.
scripts/check-windows-artefacts.sh "$build"
leg_step "artefacts"

# After all that, the tests' prefix still draws the boxes' Japanese from the
# face the settings link it to.
start_wine "$WINEPREFIX"
timeout 120 wine "$build/tests/win32/font-link-check.exe" </dev/null
leg_step "the boxes' Japanese in $WINEPREFIX"
echo "windows: $((SECONDS - LEG_STARTED)) s in all" >&2
