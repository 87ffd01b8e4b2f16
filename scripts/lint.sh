#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The format leg: every tracked file in its checker, no finding left.
#   the C++ (.cpp, .h): clang-format --dry-run --Werror, to .clang-format
#   every shell script (the .sh files, the scripts whose first line names a
#     shell, and those marked as shell for it): Debian's shellcheck, following
#     what they source (.shellcheckrc)
#   every Python file (.py): pyflakes3
# that every architecture of scripts/architectures has its three presets,
# and that the commands README.md and docs/ show with their output print it
# (scripts/check-docs.py), dentaku-keys built headless into build-headless/
# for it (no toolkit: some 12 s on two cores from nothing), and that their
# links name files that are there.
# (The page's JavaScript is checked in the web leg, with its build.)
LEG=format
source "$(dirname "$0")/leg-prelude.sh"

mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
timeout 600 clang-format --dry-run --Werror "${cpp[@]}"
leg_step "clang-format, ${#cpp[@]} files"

shell=()
while read -r file; do
  [ -f "$file" ] || continue
  case "$file" in
    *.sh) shell+=("$file") ;;
    *)
      if head -n 1 "$file" | grep -qE '^#!.*[/ ](ba|da)?sh( |$)' ||
        grep -q '^# shellcheck shell=' "$file"; then
        shell+=("$file")
      fi
      ;;
  esac
done < <(git ls-files | grep -vE '\.(cpp|h|py|mjs|js|json|md|png|svg|ico|txt|cmake|in|xml)$')
timeout 600 shellcheck "${shell[@]}"
leg_step "shellcheck, ${#shell[@]} files"

mapfile -t python < <(git ls-files '*.py')
timeout 300 pyflakes3 "${python[@]}"
leg_step "pyflakes3, ${#python[@]} files"

missing=()
while read -r arch _; do
  for kind in configurePresets buildPresets testPresets; do
    /usr/bin/python3 -c 'import json, sys
presets = json.load(open("CMakePresets.json"))[sys.argv[1]]
sys.exit(0 if any(p["name"] == sys.argv[2] for p in presets) else 1)' "$kind" "$arch" ||
      missing+=("$kind/$arch")
  done
done < <(grep -v '^#' scripts/architectures)
[ ${#missing[@]} -eq 0 ] || { echo "format: CMakePresets.json lacks ${missing[*]}" >&2; exit 1; }
leg_step "a preset of each kind for each architecture"

[ -f build-headless/CMakeCache.txt ] || timeout 600 cmake --preset headless -DDENTAKU_WERROR=ON >/dev/null
timeout 900 cmake --build --preset headless --target dentaku-keys >/dev/null
leg_step "the headless dentaku-keys (build-headless/)"
timeout 300 /usr/bin/python3 scripts/check-docs.py --keys build-headless/src/dentaku-keys
leg_step "the commands the pages show, run again"
