#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The setup program under Wine, in a prefix made afresh for it (it has never
# seen dentaku): installs silently (/S) for the user, checks the files, the
# Start-menu shortcut and the uninstall entry, works the installed dentaku.exe
# end to end (e2e.sh) and dentaku-keys.exe, uninstalls silently with the
# entry's QuietUninstallString, and checks that nothing it installed is left:
# no file, shortcut or key. Then once more, with a file of the user's in the
# program's folder: the uninstaller leaves that file, and only that.
#   setup.sh <dentaku-VERSION-setup.exe> <VERSION> <artefact dir>
# Run it under with-xvfb.sh, with Wine's settings (WINEPREFIX, ...) in the
# environment and the prefix's server already running (scripts/test-windows.sh
# makes the prefix and starts it, and ends every Wine process at the end).
set -euo pipefail
setup=$1 version=$2 artefacts=$3
# Wine reads the command line's characters (＝) in the locale's encoding.
export LC_ALL=C.UTF-8
here=$(dirname "$0")
mkdir -p "$artefacts"
. "$here/../checks.sh"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\dentaku'
# The uninstall entry as reg prints it (nothing when there is none), read once
# (every start of a Windows program costs most of a second), and one value of it.
read_entry() {
  entry=$({ timeout 60 wine reg query "$key" 2>/dev/null || true; } | tr -d '\r')
}
value() { # name
  sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$entry"
}
windows_folder() { # variable: the folder a user's environment variable names
  timeout 60 wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}
unix_path() { timeout 60 winepath -u "$1" 2>/dev/null; }

local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
installed="$local_app_data\\Programs\\dentaku"
installed_unix=$(unix_path "$installed")
shortcut_unix=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Dentaku.lnk")
profile_unix=$(unix_path "$(windows_folder USERPROFILE)")
echo "installing into $installed"

# What the user's profile and Uninstall key hold: files and folders (the NSIS
# uninstaller's working folder in Temp, empty once it has run, left for the
# system's clean-up as on Windows, is no file of dentaku's), and entries.
snapshot() {
  (cd "$profile_unix" && find . -path './Temp/~nsu*.tmp' -prune -o -print | sort)
  # The entries under the user's Uninstall key (the key itself is the
  # system's: the setup program makes it in a new profile, and it stays).
  { timeout 60 wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null ||
    true; } | tr -d '\r' | grep '^HKEY_CURRENT_USER\\.*\\Uninstall\\' | sort || true
}
before=$(snapshot)

install() {
  local status=0
  timeout 120 wine "$setup" /S || status=$?
  check "silent install: exit code" 0 "$status"
}

uninstall() {
  local quiet status=0
  read_entry
  quiet=$(value QuietUninstallString)
  check "the quiet uninstall command" "\"$installed\\uninstall.exe\" /S" "$quiet"
  # That command; the uninstaller goes on in a copy of itself in Temp, so it
  # has ended once its own file is gone.
  timeout 120 wine "$installed\\uninstall.exe" /S || status=$?
  check "silent uninstall: exit code" 0 "$status"
  for _ in $(seq 120); do
    [ -e "$installed_unix/uninstall.exe" ] || break
    sleep 0.5
  done
  sleep 1
}

install
check "installed files" "LICENSE.txt THIRD-PARTY-NOTICES.txt dentaku-keys.exe dentaku.exe uninstall.exe" \
  "$(cd "$installed_unix" 2>/dev/null && LC_ALL=C ls | xargs)"
for f in dentaku.exe dentaku-keys.exe; do
  check "$f as built" "$(sha256sum <"$(dirname "$setup")/src/$f")" "$(sha256sum <"$installed_unix/$f")"
done
check "the Start-menu shortcut" "yes" "$([ -f "$shortcut_unix" ] && echo yes)"
# A shell link holds its target's path in the system's code page.
check "the shortcut starts the installed dentaku.exe" "yes" \
  "$(grep -qaF "$installed\\dentaku.exe" "$shortcut_unix" 2>/dev/null && echo yes)"
read_entry
check "uninstall entry: DisplayName" "Dentaku" "$(value DisplayName)"
check "uninstall entry: DisplayVersion" "$version" "$(value DisplayVersion)"
check "uninstall entry: Publisher" "The dentaku authors" "$(value Publisher)"
check "uninstall entry: DisplayIcon" "$installed\\dentaku.exe,0" "$(value DisplayIcon)"
check "uninstall entry: InstallLocation" "$installed" "$(value InstallLocation)"
check "uninstall entry: UninstallString" "\"$installed\\uninstall.exe\"" "$(value UninstallString)"
size=$(($(value EstimatedSize)))
kib=$(du -sk --apparent-size "$installed_unix" | cut -f1)
check "uninstall entry: EstimatedSize is the folder's size in KiB" "yes" \
  "$([ "$size" -ge $((kib * 9 / 10)) ] && [ "$size" -le $((kib * 11 / 10 + 4)) ] && echo yes)"

# The installed programs work: the driver, and the calculator end to end.
check "installed dentaku-keys.exe" "display: 5" \
  "$(timeout 60 wine "$installed\\dentaku-keys.exe" 2 + 3 ＝ 2>/dev/null | sed -n 1p)"
status=0
"$here/e2e.sh" "$installed\\dentaku.exe" "$artefacts/installed" || status=$?
check "the installed dentaku.exe end to end" 0 "$status"

uninstall
after=$(snapshot)
check "nothing left after uninstalling" "" "$(diff <(echo "$before") <(echo "$after"))"
read_entry
check "no uninstall entry" "" "$(grep '^HKEY' <<<"$entry")"

# Again, with a file of the user's beside the program: it stays, and so does
# the folder that holds it, and nothing else of dentaku's.
install
echo "the user's own notes" >"$installed_unix/notes.txt"
uninstall
check "the user's file stays, alone" "notes.txt" "$(cd "$installed_unix" 2>/dev/null && ls | xargs)"
rm -f "$installed_unix/notes.txt"
rmdir "$installed_unix" "$(dirname "$installed_unix")"
check "nothing else left after uninstalling" "" "$(diff <(echo "$before") <(snapshot))"

finish
