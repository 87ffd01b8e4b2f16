#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a release: every artefact of the committed tree, in
# dist/dentaku-<version>/, with SHA256SUMS over them and the version's notes:
#   dentaku-<version>.tar.gz              the source (git archive of HEAD, but debian/)
#   dentaku_<version>.orig.tar.gz         the same bytes, as the Debian source
#   dentaku_<debian version>.dsc          package's upstream tarball, and the
#   dentaku_<debian version>.debian.tar.xz  rest of that source package
#   dentaku_<debian version>_amd64.deb    the Debian package, and its debugging
#   dentaku-dbgsym_<debian version>_amd64.deb  symbols, .buildinfo and .changes
#   dentaku_<debian version>_amd64.{buildinfo,changes}
#   the same four for arm64 (cross-built)
#   dentaku-<version>-win64.zip           the Windows programs, and their
#   dentaku-<version>-setup.exe           setup program
#   dentaku-<version>-web.tar.gz          the web site (build-web/site/)
#   dentaku.html                          the page in one file
#   dentaku-<version>-notes.txt           the version's section of NEWS
#   SHA256SUMS                            sha256sum -c SHA256SUMS checks them
#
#   scripts/release.sh [--dist DIR] [--work DIR] [--from-builds]
#
# It refuses a tree with uncommitted changes (untracked files included), and
# builds everything from the source tarball it has just made, unpacked in the
# work directory with debian/ beside it (build-release/ by default): what is released is what is
# committed, nothing else. Every artefact is the same, byte for byte, when made
# again from the same commit, elsewhere and at any time: the times inside them
# are the last commit's (SOURCE_DATE_EPOCH), and no path, owner, umask, time
# zone or locale of the builder's reaches them (scripts/test-release.sh checks
# it). It says where each artefact came from.
#
# --from-builds takes the packages, the Windows programs and the page from the
# build trees that scripts/test.sh's legs have just made of this same tree
# (build-deb/, build-deb-arm64/, build-windows/, build-web/) instead of
# building them again: scripts/test-release.sh compares that set with one made
# from scratch. The build dependencies: scripts/setup-deps.sh test.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

dist_root=dist work=build-release from_builds=0
while [ $# -gt 0 ]; do
  case $1 in
    --dist) dist_root=$2 && shift 2 ;;
    --work) work=$2 && shift 2 ;;
    --from-builds) from_builds=1 && shift ;;
    *) echo "usage: $0 [--dist DIR] [--work DIR] [--from-builds]" >&2 && exit 2 ;;
  esac
done

if [ -n "$(git status --porcelain)" ]; then
  git status --short >&2
  echo "release: the tree has uncommitted changes (above): commit them or set them aside" >&2
  exit 1
fi

# The version, from its one place; NEWS and debian/changelog must agree.
version=$(sed -n 's/^project(dentaku VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt's project()" >&2; exit 1; }
/usr/bin/python3 cmake/news.py check NEWS "$version"
# The Debian version is the upstream one and a revision (1.0.0-1).
debian_version=$(dpkg-parsechangelog -S Version)
[ "${debian_version%-*}" = "$version" ] ||
  { echo "release: debian/changelog says $debian_version, CMakeLists.txt $version" >&2; exit 1; }

commit=$(git rev-parse HEAD)
describe=$(git describe --tags --exact-match 2>/dev/null || echo "commit ${commit:0:12}, untagged")
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
name=dentaku-$version
mkdir -p "$dist_root" "$work"
dist=$(cd "$dist_root" && pwd)/$name
work=$(cd "$work" && pwd)
rm -rf "$dist"
mkdir -p "$dist"
echo "release: $name from $describe ($commit), dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC" >&2

origins=()
origin() { # file where-from
  origins+=("$(printf '  %-38s %s' "$1" "$2")")
}
step_started=$SECONDS
step() {
  echo "release: $1 in $((SECONDS - step_started)) s" >&2
  step_started=$SECONDS
}

# The source: the files of the commit, in git's order, owned by root, dated
# by the commit, with modes that no user's setting changes.
git -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$dist/$name.tar.gz"
origin "$name.tar.gz" "git archive of $commit"

# The Debian source package: that tarball as its upstream one, and debian/
# (which the tarball leaves out: .gitattributes) from the commit, unpacked
# with modes that no umask changes (dpkg-source keeps them).
cp "$dist/$name.tar.gz" "$dist/dentaku_$version.orig.tar.gz"
origin "dentaku_$version.orig.tar.gz" "$name.tar.gz, the same bytes"
debian_files() { # DIR: debian/ of the commit into DIR, dated by the commit
  git -c tar.umask=0022 archive --format=tar --prefix=debian/ "$commit:debian" | tar -xf - -C "$1"
  find "$1/debian" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}
source_package=$work/source-package
rm -rf "$source_package" && mkdir -p "$source_package"
tar -xzf "$dist/$name.tar.gz" -C "$source_package"
debian_files "$source_package/$name"
chmod -R go=u-w "$source_package/$name"
ln -s "$dist/dentaku_$version.orig.tar.gz" "$source_package/"
(cd "$source_package/$name" && LC_ALL=C.UTF-8 dpkg-source -b .) >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log" >&2; echo "release: dpkg-source failed" >&2; exit 1; }
for file in "dentaku_$debian_version.dsc" "dentaku_$debian_version.debian.tar.xz"; do
  cp "$source_package/$file" "$dist/"
  origin "$file" "dpkg-source -b, from $name.tar.gz"
done

# What is built, is built from that tarball, unpacked afresh.
if [ "$from_builds" = 1 ]; then
  tree=$top
  deb_amd64=$top/build-deb deb_arm64=$top/build-deb-arm64
  windows=$top/build-windows web=$top/build-web
  built="by scripts/test.sh's legs in"
else
  tree=$work/$name
  rm -rf "$tree"
  tar -xzf "$dist/$name.tar.gz" -C "$work"
  debian_files "$tree"
  deb_amd64=$work/deb-amd64 deb_arm64=$work/deb-arm64
  windows=$tree/build-windows web=$tree/build-web
  built="from $name.tar.gz in"
fi
log=$work/release.log
: >"$log"
run() { # what command...: the command's output to the log, its tail on failure
  local what=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -n 60 "$log" >&2; echo "release: $what failed (log: $log)" >&2; exit 1; }
}

# The Debian packages, as the package leg and the arm64 leg build them (the
# tests ran there): scripts/package.sh pins what the .buildinfo records.
if [ "$from_builds" = 0 ]; then
  run "the amd64 package" env -C "$tree" DENTAKU_DEB_DIR="$deb_amd64" DEB_BUILD_OPTIONS=nocheck \
    timeout 3600 scripts/package.sh -Pnocheck
  step "amd64 package"
  run "the arm64 package" env -C "$tree" DENTAKU_DEB_DIR="$deb_arm64" DEB_BUILD_OPTIONS=nocheck \
    timeout 3600 scripts/package.sh -a arm64 -Pcross,nocheck
  step "arm64 package"
fi
for arch in amd64 arm64; do
  dir=$deb_amd64
  [ $arch = amd64 ] || dir=$deb_arm64
  for file in "dentaku_${debian_version}_$arch.deb" "dentaku-dbgsym_${debian_version}_$arch.deb" \
    "dentaku_${debian_version}_$arch.buildinfo" "dentaku_${debian_version}_$arch.changes"; do
    cp "$dir/$file" "$dist/"
    origin "$file" "scripts/package.sh, $built $dir"
  done
done

# The Windows programs, configured as the Windows leg configures them.
if [ "$from_builds" = 0 ]; then
  run "configuring Windows" env -C "$tree" cmake --preset windows -DDENTAKU_WERROR=ON
fi
run "the Windows build" timeout 3600 cmake --build "$windows" --target dentaku-zip dentaku-setup
step "Windows zip and setup program"
for file in "$name-win64.zip" "$name-setup.exe"; do
  cp "$windows/$file" "$dist/"
  origin "$file" "cmake --preset windows, $built $windows"
done

# The page and the site, configured as the web leg configures them.
if [ "$from_builds" = 0 ]; then
  run "configuring the web build" env -C "$tree" cmake --preset web -DDENTAKU_WERROR=ON
fi
run "the web build" timeout 3600 cmake --build "$web" --target dentaku-site dentaku-page-file
step "web site and page"
# The site's files in name order, owned by root, dated by the commit, with
# modes that no umask changes.
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
  --mode=a+rX,u+w,go-w --format=gnu --transform="s,^site,$name-web," \
  -C "$web" -cf - site | gzip -9n >"$dist/$name-web.tar.gz"
origin "$name-web.tar.gz" "$web/site, cmake --preset web, $built $web"
cp "$web/dentaku.html" "$dist/"
origin "dentaku.html" "cmake --preset web, $built $web"

/usr/bin/python3 "$tree/cmake/news.py" notes "$tree/NEWS" "$version" >"$dist/$name-notes.txt"
origin "$name-notes.txt" "NEWS, the section of $version"

(cd "$dist" && find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' -printf '%P\n' | LC_ALL=C sort |
  xargs -d '\n' sha256sum --) >"$dist/SHA256SUMS.part"
mv "$dist/SHA256SUMS.part" "$dist/SHA256SUMS"

echo "release: $dist ($describe):" >&2
printf '%s\n' "${origins[@]}" >&2
echo "  SHA256SUMS                             sha256sum over all of the above" >&2
