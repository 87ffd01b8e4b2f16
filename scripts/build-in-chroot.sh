#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package in a clean Debian 12 chroot, as Debian's build
# daemons do: nothing there but build-essential and what debian/control's
# Build-Depends name, tests included (no nocheck). It passes only when
# Build-Depends are complete; scripts/test.sh runs it after the package leg.
#   scripts/build-in-chroot.sh        into build-chroot/ (needs root or sudo)
# The chroot comes from the mirror this machine's apt uses (its sources),
# with pbuilder (debootstrap); its base tarball is kept in build-chroot/ and
# updated on the next run. The source package is made from the files git
# knows, as they are in the working tree. The build's log is
# build-chroot/result/build.log.
# pbuilder, debootstrap and dpkg-dev come with the prelude's packages.
LEG=chroot
source "$(dirname "$0")/leg-prelude.sh"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The first Debian mirror among apt's sources (deb822 or one-line form), and
# its security archive.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *\(\S*\/debian\)\/\?$/\1/p' | head -n 1)
[ -n "$mirror" ] || mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
  sed -n 's/^deb \+\(\[[^]]*\] \+\)\?\(\S*\/debian\)\/\? \+bookworm .*/\2/p' | head -n 1)
[ -n "$mirror" ] || { echo "$0: no Debian mirror in apt's sources" >&2; exit 1; }
# (Comment lines are left out: a sources file may name a snapshot there.)
security=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
  grep -v '^[[:space:]]*#' | grep -o '\S*/debian-security' | head -n 1 || true)
other="deb $mirror bookworm-updates main"
[ -z "$security" ] || other="$other|deb $security bookworm-security main"

work=$PWD/build-chroot
base=$work/bookworm-amd64.tgz
mkdir -p "$work/result"
started=$SECONDS
pbuilder_options=(--basetgz "$base" --distribution bookworm --mirror "$mirror" --othermirror "$other"
  --components main)
if [ -f "$base" ]; then
  timeout 1800 $sudo pbuilder update "${pbuilder_options[@]}" --override-config
else
  timeout 1800 $sudo pbuilder create "${pbuilder_options[@]}"
fi
echo "chroot: Debian 12 from $mirror in $((SECONDS - started)) s" >&2

# The source package, from a copy of the tree.
source=$work/source
rm -rf "$source" && mkdir -p "$source/dentaku"
git ls-files --cached --others --exclude-standard -z |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  xargs -0 cp --parents -t "$source/dentaku"
(cd "$source/dentaku" && dpkg-source -b .) >/dev/null
dsc=$(ls "$source"/dentaku_*.dsc)

build_started=$SECONDS
timeout 1800 $sudo pbuilder build --basetgz "$base" --buildresult "$work/result" \
  --logfile "$work/result/build.log" --debbuildopts "-b -J$(nproc)" "$dsc" >/dev/null ||
  { tail -n 80 "$work/result/build.log"; echo "chroot: the build failed (log: $work/result/build.log)" >&2; exit 1; }
echo "chroot: built in the clean chroot, tests included, in $((SECONDS - build_started)) s" \
  "($((SECONDS - started)) s in all): $(cd "$work/result" && ls ./*.deb)" >&2
