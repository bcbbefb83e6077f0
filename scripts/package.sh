#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Builds and checks the packages:
#   scripts/package.sh               the Debian package build-release/fazmer3_VERSION_ARCH.deb,
#                                    hardened, checked with lintian (no error, no hardening tag),
#                                    and xdg-mime names a lesson it saves by its registered type
#   scripts/package.sh source        the source tarball build-release/fazmer3-VERSION.tar.gz of the
#                                    tracked files, checked by building the program from it
#   scripts/package.sh reproducible  the Debian package built in two folders: the same bytes
# Install the package with: apt-get install ./build-release/fazmer3_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps finds the libraries' packages; xdg-mime, with mimetype from File::MimeInfo, finds a
# file's type as a desktop without its own tools does, in the database update-mime-database makes.
scripts/setup.sh dpkg-dev lintian xdg-utils shared-mime-info libfile-mimeinfo-perl
# The files' times in the package are the last commit's, whoever builds it and when.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
version=$(sed -n 's/^project(fazmer3 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The type xdg-mime finds for a lesson that the package's program saves, with the package
# unpacked as dpkg installs it and its MIME database made as shared-mime-info's trigger makes it.
check_lesson_type() {
  root=$(mktemp -d)
  dpkg-deb -x "$1" "$root"
  # It notes that the unpacked tree is not where desktops look, which is the point here.
  update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || { echo "update-mime-database failed" >&2; return 1; }
  lesson=$root/урок.fazmer
  printf 'save lesson %s\n' "$lesson" | "$root/usr/bin/fazmer3" --script - >/dev/null
  found=$(XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$root/none xdg-mime query filetype "$lesson")
  expected=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' packaging/fazmer3-mime.xml)
  rm -rf "$root"
  [ "$found" = "$expected" ] || { echo "xdg-mime takes a saved lesson for $found, not $expected" >&2; return 1; }
  echo "a saved lesson is $found"
}

deb() {  # builds the package from the checkout in $1 into $1/build-release and names the file
  (cd "$1" && scripts/build.sh release >/dev/null && cd build-release && cpack -G DEB >/dev/null)
  ls "$1"/build-release/fazmer3_*.deb
}

case ${1:-deb} in
  deb)
    file=$(deb .)
    echo "$file"
    # Every tag is shown; an error or a hardening or binary tag fails.
    tags=$(lintian -I -E --pedantic "$file" || true)
    [ -n "$tags" ] && echo "$tags"
    if echo "$tags" | grep -qE '^E:|hardening|binary-has|unstripped'; then exit 1; fi
    check_lesson_type "$file"
    ;;
  source)
    mkdir -p build-release
    tarball=build-release/fazmer3-$version.tar.gz
    git archive --format=tar.gz --prefix="fazmer3-$version/" -o "$tarball" HEAD
    echo "$tarball: $(tar -tzf "$tarball" | grep -vc '/$') files"
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    tar -xzf "$tarball" -C "$scratch"
    (cd "$scratch/fazmer3-$version" && scripts/build.sh program >/dev/null)
    said=$("$scratch/fazmer3-$version/build-program/fazmer3" --version)
    [ "$said" = "fazmer3 $version" ] || { echo "the program built from the tarball says: $said" >&2; exit 1; }
    echo "built from the tarball: $said"
    ;;
  reproducible)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for copy in one two; do git worktree add --detach -q "$scratch/$copy" HEAD; done
    first=$(deb "$scratch/one") second=$(deb "$scratch/two")
    sha256sum "$first" "$second"
    same=$([ "$(sha256sum < "$first")" = "$(sha256sum < "$second")" ] && echo yes || echo no)
    for copy in one two; do git worktree remove --force "$scratch/$copy"; done
    [ "$same" = yes ] || { echo "the two packages differ" >&2; exit 1; }
    ;;
  *) echo "usage: $0 [deb|source|reproducible]" >&2; exit 2 ;;
esac
