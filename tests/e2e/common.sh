# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the end-to-end scripts share. Sourced after scripts/screenshot.sh, whose
# start_window starts the program and sets window_id and window_pid.
#   check WHAT EXPECTED ACTUAL   prints ok or FAIL and counts the failures
#   finish                       ends the script: status 1 if a check failed
#   start_background LOG CMD...  starts CMD in the background, its output to
#                                LOG; it is ended on exit, by its PID
#   click CONTROL, press KEY...  clicks controls of the window (names below)
#   paste TEXT                   pastes TEXT into the display (clipboard)
#   close_and_wait PNG           closes the window as its close box does and
#                                sets exit_status to the program's exit code
#                                ("still running", with PNG of the screen,
#                                if it did not end)

failures=0
check() { # what expected actual
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
  echo "all checks passed"
  exit 0
}

background=()
start_background() { # log command [argument...]
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  background+=($!)
}
end_all() {
  end_window
  local p
  for p in "${background[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${background[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap end_all EXIT

# Where the window description puts each control: left top width height.
declare -A at=(
  [display]="16 72 225 20"
  [1]="16 128 57 33" [2]="80 128 65 33" [3]="152 128 73 33" [+]="232 128 33 33"
  [4]="16 168 57 33" [5]="80 168 65 33" [6]="152 168 73 33" [-]="232 168 33 33"
  [7]="16 208 57 33" [8]="80 208 65 33" [9]="152 208 73 33" [×]="232 208 33 33"
  [0]="16 248 57 33" [＝]="80 248 65 33" [AC]="152 248 33 33" [.]="192 248 33 33"
  [÷]="232 248 33 33"
)
click() { # control
  local left top width height
  read -r left top width height <<<"${at[$1]}"
  xdotool mousemove --window "$window_id" $((left + width / 2)) $((top + height / 2)) click 1
  sleep 0.15
}
press() { for key in "$@"; do click "$key"; done; }

# xclip serves the clipboard until another program owns it; it runs in the
# foreground (-quiet) so that it is one of the programs ended on exit.
paste() { # text
  local file
  file=$(mktemp)
  printf '%s' "$1" >"$file"
  start_background /dev/null timeout 120 xclip -quiet -selection clipboard -i "$file"
  for _ in $(seq 50); do
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == "$1" ] && break
    sleep 0.1
  done
  rm -f "$file"
  click display
  xdotool key --clearmodifiers ctrl+a ctrl+v
  sleep 0.3
}

# On a heavily loaded machine Xvfb without a window manager has been seen to
# lose a close message sent soon after start-up, so the close is asked for
# again, as a user would click the close box again; a program that still has
# not ended is a failure with a picture, not a hang.
close_and_wait() { # png
  exit_status=0
  for _ in 1 2 3 4 5 6 7 8; do
    "$close_window" "$window_id" 2>/dev/null || true
    timeout 5 tail --pid="$window_pid" -f /dev/null && break
  done
  if kill -0 "$window_pid" 2>/dev/null; then
    exit_status="still running"
    import -window root "$1" || true
    echo "screenshot of the screen: $1"
  else
    wait "$window_pid" || exit_status=$?
    window_pid="" # ended and waited for
  fi
}
