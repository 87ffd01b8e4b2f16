#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts dentaku-keys.exe under Wine N times in a row, the way the Windows leg
# starts it for the comparison (its prefix, that prefix's server and services
# started first, Wine's error messages kept), taking turns with arguments and
# with a batch on standard input. Fails at the first start that fails: a
# status other than 0, or other output than the first start of its kind gave;
# that start's output and Wine's messages are shown.
#
#   scripts/wine-starts.sh [N] [build]    N starts (10000 by default) of
#                                         build/src/dentaku-keys.exe (build:
#                                         build-windows, built when missing)
source "$(dirname "$0")/wine-common.sh"
wine_fixed_layout "$@"
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
build=${2:-build-windows}
exe=$build/src/dentaku-keys.exe
if [ "$build" = build-windows ]; then
  [ -f "$build/CMakeCache.txt" ] || timeout 600 cmake --preset windows >/dev/null
  timeout 1800 cmake --build --preset windows --target dentaku-keys >/dev/null
fi

export WINEPREFIX="$PWD/$build/wineprefix"
out=$(mktemp -d)
stop() {
  timeout 60 wineserver -k >/dev/null 2>&1 || true
  timeout 60 wineserver -w >/dev/null 2>&1 || true
  rm -rf "$out"
}
trap stop EXIT
stop
mkdir -p "$out" "$WINEPREFIX"
if [ -f "$WINEPREFIX/system.reg" ]; then
  start_wine "$WINEPREFIX"
else
  echo "wine-starts: making the Wine prefix $WINEPREFIX" >&2
  start_wine "$WINEPREFIX" -i
fi

started=$SECONDS
for ((i = 1; i <= count; i++)); do
  kind=$((i % 2))
  status=0
  if ((kind == 1)); then
    WINEDEBUG=-all,err+all timeout 60 wine "$exe" 2 + 3 = \
      </dev/null >"$out/stdout" 2>"$out/stderr" || status=$?
  else
    printf '2 + 3 =\n6 / 0 =\n' | WINEDEBUG=-all,err+all timeout 60 wine "$exe" --batch \
      >"$out/stdout" 2>"$out/stderr" || status=$?
  fi
  # The first start of each kind gives the output every later one must give.
  if ((i <= 2)) && [ "$(head -n 1 "$out/stdout")" = "display: 5" ]; then
    cp "$out/stdout" "$out/expected-$kind"
  fi
  if [ "$status" != 0 ] || ! cmp -s "$out/stdout" "$out/expected-$kind"; then
    echo "wine-starts: start $i of $count failed (status $status) after $((SECONDS - started)) s" >&2
    echo "--- its standard output:" >&2
    cat "$out/stdout" >&2
    echo "--- its standard error (Wine's messages):" >&2
    cat "$out/stderr" >&2
    exit 1
  fi
done
echo "wine-starts: $count starts of $exe, none failed, in $((SECONDS - started)) s" >&2
