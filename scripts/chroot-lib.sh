# shellcheck shell=bash disable=SC2034  # (its variables are its callers')
# SPDX-License-Identifier: MIT
# What the chroot scripts share (sourced, from the tree's top): the pbuilder
# base of a Debian release, made or brought up to date, and the source package
# made from the working tree. Defines as_root (scripts/as-root.sh); sets work (build-chroot/), started and,
# after chroot_base, base and pbuilder_config. Its callers start with
# scripts/leg-prelude.sh, whose packages bring pbuilder, debootstrap and
# dpkg-dev.

# shellcheck source=scripts/as-root.sh
. scripts/as-root.sh
work=$PWD/build-chroot
mkdir -p "$work"
started=$SECONDS

# chroot_base RELEASE: build-chroot/RELEASE-amd64.tgz, made on the first run
# and brought up to date when it is more than an hour old, so that the legs of
# one run of scripts/test.sh share one update (each base is some 200 MB;
# DENTAKU_CHROOT_UPDATE=1 updates it whatever its age).
chroot_base() {
  local release=$1 mirror security other="" conf suite
  case $release in
    bookworm | trixie | forky | sid) ;;
    *) echo "$0: no such release here: $release (bookworm, trixie, forky or sid)" >&2; exit 2 ;;
  esac
  # The first Debian mirror among apt's sources (deb822 or one-line form),
  # and its security archive.
  mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *\(\S*\/debian\)\/\?$/\1/p' | head -n 1)
  [ -n "$mirror" ] || mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb \+\(\[[^]]*\] \+\)\?\(\S*\/debian\)\/\? \+\S\+ .*/\2/p' | head -n 1)
  [ -n "$mirror" ] || { echo "$0: no Debian mirror in apt's sources" >&2; exit 1; }
  # (Comment lines are left out: a sources file may name a snapshot there.)
  security=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
    grep -v '^[[:space:]]*#' | grep -o '\S*/debian-security' | head -n 1 || true)
  # Apt's settings for the chroot: the Release files of sid and of testing
  # (forky) on a mirror that is not kept up to the day may be past their
  # Valid-Until (they are signed for a week at a time); the stable releases'
  # are checked as ever, and only they have updates and security archives.
  conf=$work/apt-$release
  rm -rf "$conf" && mkdir -p "$conf/apt.conf.d"
  if [ "$release" = sid ] || [ "$release" = forky ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$conf/apt.conf.d/80valid-until"
  else
    other="deb $mirror $release-updates main"
    [ -z "$security" ] || other="$other|deb $security $release-security main"
  fi
  base=$work/$release-amd64.tgz
  pbuilder_config=(--basetgz "$base" --aptconfdir "$conf" --aptcache "$work/aptcache-$release")
  mkdir -p "$work/aptcache-$release"
  local options=("${pbuilder_config[@]}" --distribution "$release" --mirror "$mirror" --components main)
  [ -z "$other" ] || options+=(--othermirror "$other")
  local base_started=$SECONDS
  if [ ! -f "$base" ]; then
    # Debian 12's debootstrap knows the releases up to its own (and sid, and
    # the suites' names: stable, testing ...), not those after it (forky):
    # such a release is bootstrapped as the suite its Release file on the
    # mirror names (forky: testing, until it is released), and the base's apt
    # then follows the release by its name (the update), so that the base
    # stays forky when testing moves on.
    suite=$release
    if [ ! -e "/usr/share/debootstrap/scripts/$release" ]; then
      suite=$(timeout 60 wget -qO- "$mirror/dists/$release/Release" | sed -n 's/^Suite: *//p' || true)
      if [ -z "$suite" ] || [ ! -e "/usr/share/debootstrap/scripts/$suite" ]; then
        echo "$0: debootstrap has no script for $release, nor for its suite on $mirror (${suite:-none})" >&2
        exit 1
      fi
    fi
    local create=("${options[@]}")
    [ "$suite" = "$release" ] || create=("${pbuilder_config[@]}" --distribution "$suite" --mirror "$mirror" --components main)
    as_root timeout 1800 pbuilder create "${create[@]}" >"$work/create-$release.log" 2>&1 ||
      { tail -n 40 "$work/create-$release.log"; echo "$0: no $release chroot" >&2; exit 1; }
    if [ "$suite" != "$release" ]; then
      as_root timeout 1800 pbuilder update "${options[@]}" --override-config >>"$work/create-$release.log" 2>&1 ||
        { tail -n 40 "$work/create-$release.log"; echo "$0: the $release chroot not set to $release" >&2; exit 1; }
    fi
  elif [ "${DENTAKU_CHROOT_UPDATE:-0}" = 1 ] || [ -n "$(find "$base" -mmin +60)" ]; then
    as_root timeout 1800 pbuilder update "${options[@]}" --override-config >"$work/update-$release.log" 2>&1 ||
      { tail -n 40 "$work/update-$release.log"; echo "$0: the $release chroot not updated" >&2; exit 1; }
  fi
  echo "chroot: Debian $release from $mirror ready in $((SECONDS - base_started)) s" >&2
}

# source_package DIR: the non-native source package in DIR, from the files
# git knows as they are in the working tree: the upstream tarball
# dentaku_<upstream version>.orig.tar.gz of them all but debian/ (dated by
# the last commit), then dpkg-source over the whole copy.
source_package() {
  local dir=$1 version date
  date=$(git log -1 --format=%ct)
  mkdir -p "$dir/dentaku"
  git ls-files --cached --others --exclude-standard -z |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$dir/dentaku"
  version=$(dpkg-parsechangelog -l debian/changelog -S Version)
  (cd "$dir" && find dentaku -path dentaku/debian -prune -o -print0 | LC_ALL=C sort -z |
    tar --null --no-recursion --owner=0 --group=0 --numeric-owner --mtime="@$date" \
      -cf - -T - |
    gzip -n9 >"dentaku_${version%-*}.orig.tar.gz")
  (cd "$dir/dentaku" && dpkg-source -b .) >/dev/null
}
