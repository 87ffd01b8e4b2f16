# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the end-to-end scripts share. Sourcing it sources scripts/screenshot.sh
# too, whose start_window starts the program and sets window_id and window_pid.
#   check WHAT EXPECTED ACTUAL   prints ok or FAIL and counts the failures
#   finish                       ends the script: status 1 if a check failed
#   start_background LOG CMD...  starts CMD in the background, its output to
#                                LOG; it is ended on exit, by its PID
#   at_exit CMD...               runs CMD on exit (scripts/at-exit.sh), before
#                                what was registered earlier
#   click CONTROL, press KEY...  clicks controls of the window (names below);
#                                client_left and client_top say where the
#                                window's client area starts in window_id (0 0
#                                where the window manager draws the frame)
#   display_settled EXPECTED     what the display shows, read as a user would,
#                                once it shows EXPECTED or after about 3 s
#   presses_show KEYS EXPECTED   presses KEYS and checks the display
#   paste TEXT                   pastes TEXT into the display (clipboard)
#   close_and_wait PNG           closes the window as its close box does and
#                                sets exit_status to the program's exit code
#                                ("still running", with PNG of the screen,
#                                if it did not end)
#   check_session DIR            the checks every run of the calculator
#                                makes, from start to close: see below
#   on_own_session_bus ARGS...   runs the calling script again, with ARGS, on a
#                                D-Bus session bus of its own (dbus-run-session)
#   start_accessibility_bus LOG [SECONDS]
#                                starts the accessibility bus (AT-SPI) on it,
#                                and has Qt's programs speak to it; it lives
#                                SECONDS at the most (100)
#   start_sway DIR [SECONDS]     starts a headless sway (its log in DIR), for
#                                SECONDS at the most (100), and points Wayland
#                                programs and swaymsg at it; sway refuses to
#                                run as root, so under root it runs as the
#                                user nobody, in a runtime directory of that
#                                user's made here and removed on exit
#   sway_has_window, close_in_sway
#                                whether sway shows the window Form1, and
#                                asks it to close as a title bar's close
#                                button does (xdg_toplevel.close)

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/screenshot.sh"

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

start_background() { # log command [argument...]
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  at_exit end_process $!
}
end_process() { # pid
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Where the window description puts each control: left top width height.
declare -A at=(
  [display]="16 72 225 20"
  [1]="16 128 57 33" [2]="80 128 65 33" [3]="152 128 73 33" [+]="232 128 33 33"
  [4]="16 168 57 33" [5]="80 168 65 33" [6]="152 168 73 33" [-]="232 168 33 33"
  [7]="16 208 57 33" [8]="80 208 65 33" [9]="152 208 73 33" [×]="232 208 33 33"
  [0]="16 248 57 33" [＝]="80 248 65 33" [AC]="152 248 33 33" [.]="192 248 33 33"
  [÷]="232 248 33 33"
)
client_left=0 client_top=0
click() { # control
  local left top width height
  read -r left top width height <<<"${at[$1]}"
  timeout 10 xdotool mousemove --window "$window_id" \
    $((client_left + left + width / 2)) $((client_top + top + height / 2)) click 1
  sleep 0.15
}
press() { for key in "$@"; do click "$key"; done; }

# Selected from its start to its end and copied: both systems' edit boxes take
# these keys (Wine's one-line edit box has no Ctrl+A).
display() {
  click display
  timeout 10 xdotool key --clearmodifiers Home shift+End ctrl+c
  sleep 0.2
  timeout 5 xclip -o -selection clipboard
}

# A loaded machine may take its time over the clicks, hence the retries.
display_settled() { # expected
  local shown
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    shown=$(display)
    [ "$shown" == "$1" ] && break
    sleep 0.3
  done
  printf '%s' "$shown"
}

presses_show() { # keys expected
  # shellcheck disable=SC2086 # the keys are words
  press $1
  check "$1" "$2" "$(display_settled "$2")"
}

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
  timeout 10 xdotool key --clearmodifiers ctrl+a ctrl+v
  sleep 0.3
}

# One close request, as a user clicks the close box once: the program must end
# on it. One that has not ended 20 s later is a failure with a picture, not a
# hang.
close_and_wait() { # png
  exit_status=0
  "${close_window:?the script sets close_window}" "$window_id" || echo "the close request failed: $close_window $window_id"
  timeout 20 tail --pid="$window_pid" -f /dev/null || true
  if kill -0 "$window_pid" 2>/dev/null; then
    exit_status="still running"
    timeout 10 import -window root "$1" || true
    echo "screenshot of the screen: $1"
  else
    wait "$window_pid" || exit_status=$?
    window_pid="" # ended and waited for
  fi
}

# The display at start, a sum, the refusal of a division by zero, a screenshot
# kept as DIR/e2e-screenshot.png, and exit code 0 once the window is closed.
check_session() { # artefact dir
  check "start-up display" "0" "$(display_settled 0)"
  presses_show "2 + 3 ＝" "5"
  presses_show "6 ÷ 0 ＝" "0で割れるか(♯｀д´)"
  screenshot_window "$1/e2e-screenshot.png"
  echo "screenshot: $1/e2e-screenshot.png"
  close_and_wait "$1/e2e-not-closed.png"
  check "exit code after closing the window" "0" "$exit_status"
}

on_own_session_bus() { # script arguments
  if [ -z "${DENTAKU_OWN_SESSION_BUS:-}" ]; then
    DENTAKU_OWN_SESSION_BUS=1 exec timeout 110 dbus-run-session -- "$0" "$@"
  fi
}

start_accessibility_bus() { # log [seconds]
  start_background "$1" timeout "${2:-100}" /usr/libexec/at-spi-bus-launcher --launch-immediately
  for _ in $(seq 100); do
    accessibility_bus_started && break
    sleep 0.1
  done
  check "the accessibility bus" "yes" "$(accessibility_bus_started && echo yes)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
accessibility_bus_started() {
  timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

start_sway() { # dir [seconds]
  local runtime as_user=()
  runtime=$(mktemp -d)
  at_exit rm -rf "$runtime"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
  unset DISPLAY WAYLAND_DISPLAY
  # In the runtime directory, which the user sway runs as can read.
  printf 'xwayland disable\n' >"$runtime/sway.config"
  start_background "$1/sway.log" timeout "${2:-100}" \
    "${as_user[@]}" env HOME="$runtime" sway --config "$runtime/sway.config"
  local ipc=""
  for _ in $(seq 100); do
    ipc=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null || true)
    [ -n "$ipc" ] && [ -S "$runtime/wayland-1" ] && break
    sleep 0.1
  done
  check "sway's sockets" "yes" "$([ -n "$ipc" ] && [ -S "$runtime/wayland-1" ] && echo yes)"
  export WAYLAND_DISPLAY=wayland-1 SWAYSOCK=$ipc
}
sway_has_window() { timeout 5 swaymsg -t get_tree 2>/dev/null | grep -q '"name": "Form1"'; }
close_in_sway() { timeout 5 swaymsg '[title="^Form1$"] kill' >/dev/null; }
