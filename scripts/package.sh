#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the Debian way (dpkg-buildpackage -us -uc -b) from
# a copy of the source tree in build-deb/, so that the working tree stays as it
# is. The packages and the .changes end up in build-deb/:
#   build-deb/dentaku_<version>_<arch>.deb        the program
#   build-deb/dentaku-dbgsym_<version>_<arch>.deb  its debugging symbols
# Then: apt install ./build-deb/dentaku_*.deb
# Extra arguments go to dpkg-buildpackage (-a arm64 -Pcross,nocheck for a
# cross build); DENTAKU_DEB_DIR names another directory than build-deb/. Needs
# the build dependencies in debian/control (scripts/setup-deps.sh test installs
# them, for amd64 and for the arm64 cross build).
set -euo pipefail
cd "$(dirname "$0")/.."

out=${DENTAKU_DEB_DIR:-build-deb}
rm -rf "$out"
mkdir -p "$out/dentaku"
# The files git knows, as they are in the working tree (changes included).
git ls-files --cached --others --exclude-standard -z |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  xargs -0 cp --parents -t "$out/dentaku"

(cd "$out/dentaku" && dpkg-buildpackage -us -uc -b -J"$(nproc)" "$@")
ls "$out"/*.deb "$out"/*.changes
