#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release leg: makes the release twice and expects the same bytes in
# every file. The first set is made of what scripts/test.sh's legs have just
# built from this tree (scripts/release.sh --from-builds: build-deb/,
# build-deb-arm64/, build-windows/, build-web/, in this directory, in CI's own
# environment). The second is made from scratch by scripts/release.sh from the
# source tarball, in a directory elsewhere (under /tmp, another length and
# name), under another time zone (UTC+14), locale (de_DE.UTF-8) and umask
# (077), minutes later by the clock. Nothing is shared between the two but the
# source and the installed compilers, so a difference cannot hide: any file
# whose SHA-256 differs is shown by diffoscope, here in the log, and fails the
# leg. Needs the legs' builds (scripts/test.sh runs this after the package
# leg) and a tree without uncommitted changes.
source "$(dirname "$0")/leg-prelude.sh"
version=$(sed -n 's/^project(dentaku VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
name=dentaku-$version

first=build-release/from-builds
timeout 900 scripts/release.sh --from-builds --dist "$first" --work build-release/work-from-builds
leg_step "the set from the legs' builds"

elsewhere=$(mktemp -d /tmp/dentaku-release-elsewhere.XXXXXX)
trap 'rm -rf "$elsewhere"' EXIT
(
  umask 0077
  env TZ=UTC-14 LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    timeout 3600 scripts/release.sh --dist "$elsewhere/dist" --work "$elsewhere/work"
)
leg_step "the set from scratch"

a=$first/$name b=$elsewhere/dist/$name
differ=0
while read -r file; do
  if ! cmp -s "$a/$file" "$b/$file"; then
    differ=$((differ + 1))
    echo "release: $file differs between the two builds:" >&2
    if [ -f "$a/$file" ] && [ -f "$b/$file" ]; then
      (timeout 900 diffoscope --no-progress --text - "$a/$file" "$b/$file" || true) | head -n 600
    else
      ls -l "$a/$file" "$b/$file" || true
    fi
  fi
done < <( (ls "$a" && ls "$b") | LC_ALL=C sort -u)
if [ "$differ" -gt 0 ]; then
  echo "release: $differ file(s) differ (diffoscope above)" >&2
  exit 1
fi
(cd "$b" && sha256sum --quiet -c SHA256SUMS)
files=("$a"/*)
echo "release: ${#files[@]} files, the same bytes from both builds; $((SECONDS - LEG_STARTED)) s in all" >&2
