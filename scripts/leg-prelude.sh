# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What every leg script (scripts/test-*.sh) starts with, sourced first thing:
#
#   source "$(dirname "$0")/leg-prelude.sh"
#
# It sets bash's strict mode (set -euo pipefail), goes to the top of the
# repository, installs what is missing (scripts/setup-deps.sh, a no-op when
# everything is there) and defines:
#
#   leg_step WHAT              says on stderr "LEG: WHAT in N s", N the seconds
#                              since the step before (the first is the
#                              prelude's own: the packages)
#   leg_reference_driver [TARGET...]
#                              the x86-64 dentaku-keys in build/ (the default
#                              preset), built and up to date, with any further
#                              targets of that build (close-window ...): build/
#                              is configured first if it is not. Sets
#                              REFERENCE_KEYS=build/src/dentaku-keys.
#   leg_compare_drivers OTHER SAVE [OPTION...]
#                              the driver OTHER (a command prefix) against the
#                              reference, byte for byte (scripts/compare-drivers.py
#                              with OPTIONs): the edge-case table and 10 000
#                              random sequences, their input saved in SAVE, and
#                              a few runs with arguments; then the table and
#                              1000 under a decimal comma, in one batch only,
#                              where LEG_COMMA_OTHER, when set, is the other
#                              driver
#
# A leg builds what it needs itself, so it works alone and in any order that
# scripts/test.sh runs the legs in. LEG names the leg in what it says: set it
# before sourcing, or it is the script's name (test-windows.sh: windows).
# LEG_STARTED is the leg's start, for its total.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

LEG=${LEG:-$(basename "$0" .sh)}
LEG=${LEG#test-}
# shellcheck disable=SC2034 # for the leg script
LEG_STARTED=$SECONDS
leg_step_started=$SECONDS

leg_step() { # what the step before did
  echo "$LEG: $1 in $((SECONDS - leg_step_started)) s" >&2
  leg_step_started=$SECONDS
}

scripts/setup-deps.sh
leg_step "packages (scripts/setup-deps.sh)"

leg_reference_driver() { # [further targets of the default build]
  [ -f build/CMakeCache.txt ] || timeout 600 cmake --preset default -DDENTAKU_WERROR=ON >/dev/null
  timeout 3600 cmake --build --preset default --target dentaku-keys "$@"
  # shellcheck disable=SC2034 # for the leg script
  REFERENCE_KEYS=build/src/dentaku-keys
}

leg_compare_drivers() { # other save [compare-drivers.py options]
  local other=$1 save=$2
  shift 2
  timeout 1200 /usr/bin/python3 scripts/compare-drivers.py --time-limit 1100 \
    --reference "${REFERENCE_KEYS:?leg_reference_driver first}" --other "$other" --save "$save" "$@"
  timeout 600 /usr/bin/python3 scripts/compare-drivers.py --time-limit 500 --random 1000 \
    --locale de_DE.UTF-8 --batch-only --reference "$REFERENCE_KEYS" \
    --other "${LEG_COMMA_OTHER:-$other}" "$@"
}
