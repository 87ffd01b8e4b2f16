#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lintian over a built source package and its packages, every tag shown
# (--pedantic -I -E) and any tag failing but the few explained here and in
# docs/debian.md, each for a reason of its own:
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
# The package follows the newest policy (debian/control's Standards-Version);
# a release's lintian knows the policy up to its own time (Debian 12's 4.6.2,
# Debian 13's 4.7.2) and calls a newer one newer than it knows. A lintian
# that knows a policy newer than the package's calls it out of date: that is
# for the next change of the package (the policy's upgrading checklist), not
# a fault of this build, and is said below.
standards=$(sed -n 's/^Standards-Version: *//p' "$(dirname "$0")/../debian/control")
known=$(grep -o '"version" *: *"[0-9.]*"' /usr/share/lintian/data/debian-policy/releases.json |
  grep -o '[0-9][0-9.]*' | cut -d. -f1-3 | sort -V | tail -n 1)
if dpkg --compare-versions "$known" lt "$standards"; then
  explained+=(newer-standards-version)
elif dpkg --compare-versions "$known" gt "$standards"; then
  explained+=(out-of-date-standards-version)
  echo "lintian $lintian knows policy $known, newer than the package's $standards:" \
    "see debian-policy's upgrading-checklist" >&2
fi
# Past Debian 13 (sid, forky), four notes on what Debian 12 still needs: its
# uscan reads no watch file of version 5, its debhelper has no compat level
# 14 (13 is its highest stable one, and debhelper-compat (= 14) is not among
# what it provides), its dpkg builds as root without Rules-Requires-Root: no,
# and its lintian asks for the binary package's Priority, which comes from
# the source's field.
if dpkg --compare-versions "$lintian" ge 2.123; then
  explained+=(older-debian-watch-file-standard package-uses-old-debhelper-compat-version
    redundant-priority-optional-field redundant-rules-requires-root-no-field)
fi
# Any tag line left fails (lintian's own --fail-on is not used: sid's fails
# on the suppressed tags too).
tags=$(timeout 900 lintian --pedantic -I -E --fail-on none \
  --suppress-tags "$(IFS=,; echo "${explained[*]}")" "$@")
if grep -q '^[A-Z]: ' <<<"$tags"; then
  echo "$tags"
  echo "lintian $lintian: the tags above are not explained (docs/debian.md)" >&2
  exit 1
fi
echo "lintian $lintian: no tag but those explained" \
  "(${explained[*]})" >&2
