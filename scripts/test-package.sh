#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package as a user gets it: builds the .deb (scripts/package.sh), checks
# it with lintian (scripts/lint-package.sh: any tag fails but those docs/debian.md
# explains), validates the installed AppStream metainfo and desktop entry,
# installs the package with apt and runs the end-to-end test against
# /usr/bin/dentaku, then the package's own tests (debian/tests) with
# autopkgtest's null runner. Needs root or sudo, and the build/ tree of scripts/test.sh
# (for tests/qt/e2e/close-window).
LEG=package
source "$(dirname "$0")/leg-prelude.sh"

out=build-deb
close_window=build/tests/qt/e2e/close-window
[ -x "$close_window" ] || { echo "$0: build $close_window first (scripts/test.sh does)" >&2; exit 1; }
# shellcheck source=scripts/as-root.sh
. scripts/as-root.sh

# The tests ran in scripts/test.sh already, with warnings as errors.
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" timeout 1800 scripts/package.sh -Pnocheck >build/package.log 2>&1 ||
  { tail -n 80 build/package.log; echo "package: the build failed (log: build/package.log)" >&2; exit 1; }
changes=$(ls "$out"/dentaku_*.changes)
deb=$(ls "$out"/dentaku_*.deb)

scripts/lint-package.sh "$changes"

as_root env DEBIAN_FRONTEND=noninteractive timeout 600 apt-get -o DPkg::Lock::Timeout=300 install -y -qq --reinstall "./$deb"
appstreamcli validate --no-net /usr/share/metainfo/io.github.dentaku.Dentaku.metainfo.xml
desktop-file-validate /usr/share/applications/io.github.dentaku.Dentaku.desktop
for page in dentaku dentaku-keys; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page.1: $warnings" >&2; exit 1; }
done
for size in scalable 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  ls /usr/share/icons/hicolor/$size/apps/dentaku.* >/dev/null
done
[ "$(timeout 60 /usr/bin/dentaku-keys 1 + 2 = 2>/dev/null | head -n 1)" = "display: 3" ]

timeout 300 scripts/with-xvfb.sh tests/qt/e2e/e2e.sh /usr/bin/dentaku "$close_window" "$out/e2e"

# The archive's own checks (debian/tests) on the installed package, with
# Debian's autopkgtest and its null runner: this machine is the testbed. The
# tests get the tracked files only, as they would get the source package.
tests_source=$out/autopkgtest-source
rm -rf "$tests_source" "$out/autopkgtest"
mkdir -p "$tests_source"
git ls-files -z | xargs -0 cp --parents -t "$tests_source"
as_root timeout 1200 autopkgtest --output-dir "$out/autopkgtest" "$deb" "$tests_source" -- null ||
  { echo "package: autopkgtest failed (its log: $out/autopkgtest/log)" >&2; exit 1; }
echo "package: $deb built, lintian clean, installed; the end-to-end test and autopkgtest passed on /usr/bin/dentaku"
