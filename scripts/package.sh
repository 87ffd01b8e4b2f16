#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the Debian way (dpkg-buildpackage -us -uc -b) from
# a copy of the source tree in build-deb/, so that the working tree stays as it
# is. The packages, the .buildinfo and the .changes end up in build-deb/:
#   build-deb/dentaku_<version>_<arch>.deb        the program
#   build-deb/dentaku-dbgsym_<version>_<arch>.deb  its debugging symbols
# Then: apt install ./build-deb/dentaku_*.deb
# Extra arguments go to dpkg-buildpackage (-a arm64 -Pcross,nocheck for a
# cross build); DENTAKU_DEB_DIR names another directory than build-deb/. Needs
# the build dependencies in debian/control (scripts/setup-deps.sh test installs
# them, for amd64 and for the arm64 cross build).
#
# The same source gives the same files, byte for byte, wherever and whenever it
# is built (scripts/release.sh relies on it):
# - SOURCE_DATE_EPOCH is the last commit's time (unless it is set already);
# - what the .buildinfo records of the environment is pinned: the locale is
#   C.UTF-8, MAKEFLAGS is unset, and DEB_BUILD_OPTIONS says parallel=1
#   whatever the builder's processors (dpkg-buildpackage would write their
#   number): the jobs reach ninja as DENTAKU_JOBS instead (debian/rules),
#   nproc by default;
# - the .buildinfo's Build-Date is SOURCE_DATE_EPOCH's, in UTC, not the clock's.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${DENTAKU_DEB_DIR:-build-deb}
rm -rf "$out"
mkdir -p "$out/dentaku"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
  # The files git knows, as they are in the working tree (changes included).
  git ls-files --cached --others --exclude-standard -z |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$out/dentaku"
  : "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct)}"
else
  # An unpacked source tarball (scripts/release.sh): all of it but the builds.
  find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist ! -name "$(basename "$out")" \
    -exec cp -a -t "$out/dentaku" {} +
fi
export SOURCE_DATE_EPOCH

options=()
for option in ${DEB_BUILD_OPTIONS:-}; do
  case $option in
    parallel=*) : "${DENTAKU_JOBS:=${option#parallel=}}" ;;
    *) options+=("$option") ;;
  esac
done
build_date=$(LC_ALL=C TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%a, %d %b %Y %T %z')
(cd "$out/dentaku" &&
  env -u LANG -u LC_CTYPE -u LC_NUMERIC -u LC_TIME -u LC_COLLATE -u LC_MONETARY -u LC_MESSAGES \
    -u LC_PAPER -u LC_NAME -u LC_ADDRESS -u LC_TELEPHONE -u LC_MEASUREMENT -u LC_IDENTIFICATION \
    -u MAKEFLAGS LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="${options[*]}" DENTAKU_JOBS="${DENTAKU_JOBS:-$(nproc)}" \
    dpkg-buildpackage -us -uc -b -j1 \
    --hook-changes="sed -i 's/^Build-Date: .*/Build-Date: $build_date/' ../*.buildinfo" "$@")
ls "$out"/*.deb "$out"/*.changes
