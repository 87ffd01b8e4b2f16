#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package in a clean chroot of a Debian release, as
# Debian's build daemons do: nothing there but build-essential and what
# debian/control's Build-Depends name, tests included (no nocheck). It passes
# only when Build-Depends are complete and the release's own toolchain builds
# it and passes its tests.
#   scripts/build-in-chroot.sh [RELEASE]   bookworm (the default), trixie, forky or sid
# The chroot comes from the mirror this machine's apt uses (its sources), with
# pbuilder (debootstrap). Each release has one base tarball,
# build-chroot/RELEASE-amd64.tgz, made on the first run and brought up to date
# when it is more than an hour old (scripts/chroot-lib.sh), so that the legs
# of one run share it. The source package is made from the
# files git knows, as they are in the working tree; its upstream tarball from
# the same files but debian/. The packages and the build's log land in
# build-chroot/result-RELEASE/.
# pbuilder, debootstrap and dpkg-dev come with the prelude's packages.
release=${1:-bookworm}
LEG=chroot
[ "$release" = bookworm ] || LEG=chroot-$release
source "$(dirname "$0")/leg-prelude.sh"
# shellcheck source=scripts/chroot-lib.sh
. scripts/chroot-lib.sh

chroot_base "$release"

# The source package, from a copy of the tree.
source=$work/source-$release
rm -rf "$source"
source_package "$source"
dsc=$(ls "$source"/dentaku_*.dsc)

result=$work/result-$release
rm -rf "$result" && mkdir -p "$result"
build_started=$SECONDS
as_root timeout 1800 pbuilder build "${pbuilder_config[@]}" --buildresult "$result" \
  --logfile "$result/build.log" --debbuildopts "-b -J$(nproc)" "$dsc" >/dev/null ||
  { tail -n 80 "$result/build.log"; echo "chroot: the build on $release failed (log: $result/build.log)" >&2; exit 1; }
echo "chroot: built on $release in the clean chroot, tests included, in $((SECONDS - build_started)) s" \
  "($((SECONDS - started)) s in all): $(cd "$result" && ls ./*.deb)" >&2
# Debian 12's lintian over what the build made there (a later release's runs
# in its chroot: scripts/test-in-chroot.sh).
[ "$release" != bookworm ] || scripts/lint-package.sh "$result"/dentaku_*.dsc "$result"/dentaku_*_amd64.changes
