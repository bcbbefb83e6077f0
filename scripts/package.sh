#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Builds and checks the Debian packages from debian/, always from a clean checkout of HEAD:
#   scripts/package.sh               the source package (.dsc, .tar.xz) and the binary package
#                                    (.deb) by dpkg-buildpackage into build-deb/, the tests run
#                                    by dh_auto_test, lintian quiet on the .changes (a tag left is
#                                    overridden in debian/*.lintian-overrides), the autopkgtest
#                                    run against the package installed on this machine, and
#                                    xdg-mime names a lesson the packaged program saves
#   scripts/package.sh chroot        the same build in a minimal Debian 12 chroot (build-chroot/),
#                                    made by debootstrap from this machine's mirror with only the
#                                    Build-Depends installed, then lintian and the autopkgtest there
#   scripts/package.sh reproducible  the binary package built twice in two folders: the same bytes
# Install the package with: apt-get install ./build-deb/fazmer3_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
scripts/setup.sh --program dpkg-dev debhelper lintian autopkgtest debootstrap xdg-utils shared-mime-info \
  libfile-mimeinfo-perl
version=$(dpkg-parsechangelog -S Version)
# One commit for every build of a run, whatever is committed meanwhile.
head=$(git rev-parse HEAD)
out=$project/build-deb
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
# What debian/control's Build-Depends names and the machine lacks.
if ! dpkg-checkbuilddeps 2>/dev/null; then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get build-dep -y -qq --no-install-recommends ./
fi

# HEAD's tracked files in FOLDER/fazmer3-VERSION, as a distribution unpacks the source; with a
# second argument, as root (into the chroot).
checkout() {
  ${2:+$sudo_cmd} mkdir -p "$1"
  git archive --format=tar --prefix="fazmer3-$version/" "$head" | ${2:+$sudo_cmd} tar -x -C "$1"
}

# Every tag is shown; any one that is not overridden with its reason fails.
judge() {
  tags=$(lintian -I -E --pedantic --fail-on error,warning,info,pedantic "$1") || {
    echo "$tags"
    echo "lintian: tags above are neither mended nor overridden" >&2
    return 1
  }
  echo "lintian -I -E --pedantic: ${tags:-no tag}"
}

# The type xdg-mime finds for a lesson that the package's program saves, with the package
# unpacked as dpkg installs it and its MIME database made as shared-mime-info's trigger makes it.
check_lesson_type() {
  root=$(mktemp -d)
  dpkg-deb -x "$1" "$root"
  # It notes that the unpacked tree is not where desktops look, which is the point here.
  update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || { echo "update-mime-database failed" >&2; return 1; }
  lesson=$root/урок.fazmer
  printf 'save lesson %s\n' "$lesson" | QT_QPA_PLATFORM=offscreen "$root/usr/bin/fazmer3" --script - >/dev/null
  found=$(XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$root/none xdg-mime query filetype "$lesson")
  expected=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' packaging/fazmer3-mime.xml)
  rm -rf "$root"
  [ "$found" = "$expected" ] || { echo "xdg-mime takes a saved lesson for $found, not $expected" >&2; return 1; }
  echo "a saved lesson is $found"
}

# The source and binary packages of a clean checkout in FOLDER, built by dpkg-buildpackage.
build() {
  checkout "$1"
  (cd "$1/fazmer3-$version" && dpkg-buildpackage -us -uc)
}

case ${1:-deb} in
  deb)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    build "$scratch" >"$scratch/build.log" 2>&1 || { tail -60 "$scratch/build.log"; exit 1; }
    grep -E '^[0-9]+% tests passed|tests failed out of' "$scratch/build.log" || true
    rm -rf "$out" && mkdir -p "$out"
    cp "$scratch"/fazmer3_"$version"* "$scratch"/fazmer3-dbgsym_"$version"* "$out/"
    changes=$out/fazmer3_${version}_$(dpkg --print-architecture).changes
    deb=$out/fazmer3_${version}_$(dpkg --print-architecture).deb
    ls "$out"
    judge "$changes"
    check_lesson_type "$deb"
    # The package's own test, against the package installed on this machine.
    autopkgtest --no-built-binaries "$deb" "$scratch/fazmer3-$version" -- null
    ;;
  chroot)
    # A minimal bookworm from the mirror this machine's apt reads, with nothing beyond the
    # Build-Depends, builds the packages as a user; then lintian and the autopkgtest run there.
    mirror=$(grep -hsoE '^URIs: *[^ ]+/debian/?$' /etc/apt/sources.list.d/*.sources | head -1 | sed 's/^URIs: *//')
    [ -n "$mirror" ] || mirror=$(grep -hsoE '^deb +[^ ]+/debian/? ' /etc/apt/sources.list | head -1 | awk '{print $2}')
    [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }
    root=$project/build-chroot
    start=$(date +%s)
    unmount() { for m in proc dev/pts dev; do $sudo_cmd umount -l "$root/$m" 2>/dev/null || true; done; }
    trap unmount EXIT
    unmount
    $sudo_cmd rm -rf "$root"
    echo "debootstrap bookworm from $mirror"
    $sudo_cmd debootstrap --variant=minbase bookworm "$root" "$mirror" >"$project/build-chroot.log" 2>&1 ||
      { tail -20 "$project/build-chroot.log"; exit 1; }
    $sudo_cmd mount -t proc proc "$root/proc"
    $sudo_cmd mount --bind /dev "$root/dev"
    $sudo_cmd mount --bind /dev/pts "$root/dev/pts"
    in_root() { $sudo_cmd chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
    checkout "$root/build" as-root
    in_root useradd --create-home builder
    in_root chown -R builder /build
    echo "installing the Build-Depends"
    in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      build-essential dpkg-dev && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
      /build/fazmer3-$version" >>"$project/build-chroot.log" 2>&1 || { tail -20 "$project/build-chroot.log"; exit 1; }
    echo "building as a user in the chroot"
    in_root su builder -c "cd /build/fazmer3-$version && dpkg-buildpackage -us -uc" >>"$project/build-chroot.log" 2>&1 ||
      { tail -60 "$project/build-chroot.log"; exit 1; }
    built=$(date +%s)
    grep -E '^[0-9]+% tests passed|tests failed out of' "$project/build-chroot.log" || true
    changes=$root/build/fazmer3_${version}_$(dpkg --print-architecture).changes
    judge "$changes"
    # The package's own test inside the chroot: autopkgtest installs the package and the test's
    # Depends there and runs it.
    $sudo_cmd autopkgtest --no-built-binaries "$root"/build/fazmer3_"${version}"_*.deb "$root/build/fazmer3-$version" \
      -- chroot "$root"
    echo "chroot build: debootstrap and Build-Depends and build $((built - start)) s, all $(($(date +%s) - start)) s"
    ;;
  reproducible)
    # The tests do not change what is packaged, so both builds leave them out.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for copy in one two; do
      DEB_BUILD_OPTIONS=nocheck build "$scratch/$copy" >"$scratch/$copy.log" 2>&1 || { tail -40 "$scratch/$copy.log"; exit 1; }
    done
    sha256sum "$scratch"/one/fazmer3_*.deb "$scratch"/two/fazmer3_*.deb
    cmp -s "$scratch"/one/fazmer3_*.deb "$scratch"/two/fazmer3_*.deb || { echo "the two packages differ" >&2; exit 1; }
    ;;
  *) echo "usage: $0 [deb|chroot|reproducible]" >&2; exit 2 ;;
esac
