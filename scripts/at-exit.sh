# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# One EXIT trap for a script and everything it sources: each part registers
# what it must undo with at_exit, instead of setting a trap of its own that
# would replace the one before it. The actions run in reverse order of
# registration (what was started last is ended first), each whatever the
# others do.
#   at_exit COMMAND [ARGUMENT...]

if [ -z "${at_exit_actions+set}" ]; then
  at_exit_actions=()
  run_exit_actions() {
    local i
    for ((i = ${#at_exit_actions[@]} - 1; i >= 0; i--)); do
      eval "${at_exit_actions[i]}" || true
    done
  }
  trap run_exit_actions EXIT
fi

at_exit() { # command [argument...]
  at_exit_actions+=("$(printf '%q ' "$@")")
}
