# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# as_root COMMAND [ARGUMENT...]: runs the command as root: as it is when this
# is root already, through sudo otherwise. Sourced by the scripts that install
# packages or start pbuilder (setup-deps.sh, chroot-lib.sh, test-package.sh).
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
