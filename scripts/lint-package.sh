#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lintian over a built source package and its packages, every tag shown
# (--pedantic -I -E) and any tag failing but the few README.md's Package
# section explains, each for a reason of its own:
#   scripts/lint-package.sh FILE...   .dsc, .changes or .deb files
# It runs on Debian 12 (scripts/build-in-chroot.sh) and, with that release's
# own lintian, in a chroot of a later one (scripts/test-in-chroot.sh).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }
explained=(
  # The upload that enters Debian closes its ITP bug, whose number the
  # uploader files.
  initial-upload-closes-no-bugs
  # The releases carry no OpenPGP signature: signing is left to whoever
  # publishes them.
  debian-watch-does-not-check-openpgp-signature
)
lintian=$(dpkg-query -W -f='${Version}' lintian)
# Debian 12's lintian knows the policy up to 4.6.2; Debian 13's expects 4.7.2.
if dpkg --compare-versions "$lintian" lt 2.117; then
  explained+=(newer-standards-version)
fi
# Past Debian 13 (sid): the policy sid's lintian expects (4.7.4) is newer
# than the one Debian 13's takes, and five notes on what Debian 12 still
# needs: its uscan reads no watch file of version 5, its debhelper's compat
# level 14 is not yet stable, its dpkg builds as root without
# Rules-Requires-Root: no, and its policy (4.6.2) asks for Priority.
if dpkg --compare-versions "$lintian" ge 2.123; then
  explained+=(out-of-date-standards-version older-debian-watch-file-standard
    package-uses-old-debhelper-compat-version redundant-priority-optional-field
    redundant-rules-requires-root-no-field)
fi
# Any tag line left fails (lintian's own --fail-on is not used: sid's fails
# on the suppressed tags too).
tags=$(timeout 900 lintian --pedantic -I -E --fail-on none \
  --suppress-tags "$(IFS=,; echo "${explained[*]}")" "$@")
if grep -q '^[A-Z]: ' <<<"$tags"; then
  echo "$tags"
  echo "lintian $lintian: the tags above are not explained (README.md, Package)" >&2
  exit 1
fi
echo "lintian $lintian: no tag but those explained" \
  "(${explained[*]})" >&2
