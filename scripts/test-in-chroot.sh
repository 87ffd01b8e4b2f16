#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests dentaku inside a clean chroot of a Debian release (the base of
# scripts/build-in-chroot.sh, build-chroot/RELEASE-amd64.tgz), where the
# release's own libraries, Qt and tools are the ones it runs on:
#
#   scripts/test-in-chroot.sh RELEASE
#     The package's own tests (debian/tests: keys and window), with the
#     release's autopkgtest and its null runner, on the package built there
#     (build-chroot/result-RELEASE/, from scripts/build-in-chroot.sh RELEASE,
#     which runs first when there is none), after the release's own lintian
#     over it (scripts/lint-package.sh); then the package built on Debian 12
#     (build-chroot/result-bookworm/, or scripts/package.sh's build-deb/,
#     built with scripts/package.sh when there is neither), the one that
#     installs on every release, installed in its place and started by the
#     same two tests.
#
#   scripts/test-in-chroot.sh --suite RELEASE
#     The whole build and every test, those on a display included
#     (cmake --preset default, ctest), with the release's compiler, Qt,
#     Xvfb, openbox, weston, sway and AT-SPI, in build-chroot/suite-RELEASE/.
#
# The chroot is thrown away afterwards; its logs stay in build-chroot/.
suite=0
[ "${1:-}" != --suite ] || suite=1
LEG=autopkgtest-${!#}
[ "$suite" = 0 ] || LEG=suite-${!#}
source "$(dirname "$0")/leg-prelude.sh"
# What ran in the chroot, without pbuilder's own lines (in colour, and its
# note on a missing ~/.pbuilderrc).
shown() { grep -av -e $'^\e\\[[0-9;]*m[IW]: ' -e '^W: .*pbuilderrc' "$1" | tail -n 40 >&2; }
[ "$suite" = 0 ] || shift
release=${1:?usage: $0 [--suite] RELEASE}
# shellcheck source=scripts/chroot-lib.sh
. scripts/chroot-lib.sh
chroot_base "$release"
jobs=$(nproc)

if [ "$suite" = 1 ]; then
  dir=$work/suite-$release
  rm -rf "$dir" && mkdir -p "$dir/dentaku"
  git ls-files --cached --others --exclude-standard -z |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$dir/dentaku"
  cat >"$dir/run.sh" <<'SCRIPT'
#!/bin/bash
# Inside the chroot: what the build and the tests need, then both.
set -euo pipefail
cd "$1/dentaku"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
scripts/setup-deps.sh suite >"$1/install.log" 2>&1 || { tail -n 40 "$1/install.log"; exit 1; }
echo "in the chroot: $(g++ --version | head -n 1); Qt $(dpkg-query -W -f='${Version}' qt6-base-dev)" >&2
cmake --preset default -DDENTAKU_WERROR=ON >"$1/configure.log" 2>&1 ||
  { tail -n 40 "$1/configure.log"; exit 1; }
cmake --build --preset default -j "$2" >"$1/build.log" 2>&1 || { tail -n 60 "$1/build.log"; exit 1; }
ctest --preset default -j "$2" >"$1/ctest.log" 2>&1 || status=$?
grep -E "tests passed|\*\*\*Failed|Failed  |Timeout|Not Run" "$1/ctest.log" || true
exit "${status:-0}"
SCRIPT
  status=0
  as_root timeout 5400 pbuilder execute "${pbuilder_config[@]}" --use-network yes --bindmounts "$dir" \
    -- "$dir/run.sh" "$dir" "$jobs" >"$dir/pbuilder.log" 2>&1 || status=$?
  shown "$dir/pbuilder.log"
  echo "chroot: the whole suite on $release: $([ $status = 0 ] && echo passed || echo "FAILED (logs in $dir)")" \
    "in $((SECONDS - started)) s" >&2
  exit "$status"
fi

first() { # the first of these files that is there, or nothing
  for file in "$@"; do [ -f "$file" ] && echo "$file" && return; done
  return 0
}
# What is not built yet is built first: the release's package in its chroot,
# Debian 12's here (without its tests: they are the linux leg's).
deb=$(first "$work/result-$release"/dentaku_*_amd64.deb)
if [ -z "$deb" ]; then
  echo "chroot: no package built on $release yet: scripts/build-in-chroot.sh $release first" >&2
  scripts/build-in-chroot.sh "$release"
  deb=$(first "$work/result-$release"/dentaku_*_amd64.deb)
fi
deb12=$(first "$work"/result-bookworm/dentaku_*_amd64.deb build-deb/dentaku_*_amd64.deb)
if [ -z "$deb12" ]; then
  echo "chroot: no package built on Debian 12 yet: scripts/package.sh first (build-deb/)" >&2
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" timeout 1800 scripts/package.sh -Pnocheck \
    >"$work/package.log" 2>&1 ||
    { tail -n 80 "$work/package.log"; echo "chroot: the Debian 12 package failed (log: $work/package.log)" >&2; exit 1; }
  deb12=$(first build-deb/dentaku_*_amd64.deb)
fi
dir=$work/autopkgtest-$release
rm -rf "$dir" && mkdir -p "$dir/source" "$dir/debs/$release" "$dir/debs/bookworm" "$dir/result"
# The tests get the tracked files only, as they would get the source package.
git ls-files -z | xargs -0 cp --parents -t "$dir/source"
cp "$deb" "$dir/debs/$release/" && cp "$deb12" "$dir/debs/bookworm/"
cp "$work/result-$release"/dentaku*_* "$dir/result/"
cat >"$dir/run.sh" <<'SCRIPT'
#!/bin/bash
# Inside the chroot: the release's autopkgtest on the release's package, then
# the Debian 12 package in its place, started by the same tests.
set -euo pipefail
dir=$1 release=$2
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends autopkgtest lintian >"$dir/install.log" 2>&1 ||
  { tail -n 40 "$dir/install.log"; exit 1; }
# The release's own lintian over the source package and the packages built there.
"$dir/source/scripts/lint-package.sh" "$dir/result"/dentaku_*.dsc "$dir/result"/dentaku_*_amd64.changes
timeout 1200 autopkgtest --output-dir "$dir/out" "$dir/debs/$release"/*.deb "$dir/source" -- null \
  >"$dir/autopkgtest.log" 2>&1 || { tail -n 60 "$dir/autopkgtest.log"; echo "autopkgtest failed on $release"; exit 1; }
grep -E '^(keys|window) +[A-Z]+$' "$dir/autopkgtest.log" | sort -u || true
# The package of Debian 12: what its Depends name, the release provides.
apt-get install -y -qq --reinstall "$dir/debs/bookworm"/*.deb >>"$dir/install.log" 2>&1 ||
  { tail -n 40 "$dir/install.log"; echo "the Debian 12 package does not install on $release"; exit 1; }
deb12=$(ls "$dir/debs/bookworm"/*.deb)
cmp /usr/bin/dentaku <(dpkg-deb --fsys-tarfile "$deb12" | tar -xOf - ./usr/bin/dentaku) ||
  { echo "the installed dentaku is not Debian 12's"; exit 1; }
cd "$dir/source"
for test in keys window; do
  AUTOPKGTEST_TMP=$(mktemp -d) timeout 600 debian/tests/$test >"$dir/bookworm-$test.log" 2>&1 ||
    { tail -n 40 "$dir/bookworm-$test.log"; echo "the Debian 12 package fails $test on $release"; exit 1; }
  echo "$test (the Debian 12 package) PASS"
done
SCRIPT
status=0
as_root timeout 2400 pbuilder execute "${pbuilder_config[@]}" --use-network yes --bindmounts "$dir" \
  -- "$dir/run.sh" "$dir" "$release" >"$dir/pbuilder.log" 2>&1 || status=$?
shown "$dir/pbuilder.log"
echo "chroot: autopkgtest on $release of $(basename "$deb"), and the Debian 12 $(basename "$deb12"):" \
  "$([ $status = 0 ] && echo passed || echo "FAILED (logs in $dir)") in $((SECONDS - started)) s" >&2
exit "$status"
