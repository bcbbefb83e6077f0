#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Installs the build into a scratch prefix and checks that the menu entry can be followed there:
# its program and icon are installed, each icon file has the size its folder names, the metadata
# names the installed menu entry, the lesson files' type is installed and named by the menu entry
# and the metadata, and the installed program plays a scenario.
#   check-install.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
fail() { echo "check-install: $*" >&2; exit 1; }

entry=$share/applications/$id.desktop
[ -f "$entry" ] || fail "no menu entry $entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"

sizes=0
for icon in "$share"/icons/hicolor/*/apps/"$icon_name".png; do
  [ -f "$icon" ] || fail "Icon=$icon_name has no file in the hicolor theme"
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$size" = "$folder" ] || fail "$icon is $size"
  sizes=$((sizes + 1))
done
[ "$sizes" -ge 4 ] || fail "only $sizes icon sizes"
scalable=$share/icons/hicolor/scalable/apps/$icon_name.svg
grep -q "<svg " "$scalable" 2>/dev/null || fail "Icon=$icon_name has no scalable SVG"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metadata $metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metadata does not name $(basename "$entry")"

mime=$share/mime/packages/fazmer3.xml
[ -f "$mime" ] || fail "no MIME type file $mime"
lesson_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime" 2>/dev/null)
[ -n "$lesson_type" ] || fail "no lesson type in $mime"
grep -q '<glob pattern="\*\.fazmer"/>' "$mime" || fail "$mime does not name *.fazmer"
grep -q "^MimeType=$lesson_type;" "$entry" || fail "the menu entry does not open $lesson_type"
grep -q "<mediatype>$lesson_type</mediatype>" "$metainfo" || fail "the metadata does not provide $lesson_type"

transcript=$(printf 'locale C\nclick Form1.Command13\nshow Form1.Text24\n' | "$prefix/bin/$exec_name" --script -)
[ "$transcript" = "field Form1.Text24 = 1" ] || fail "the installed program played: $transcript"
echo "installed: $exec_name, $sizes icon sizes, $(basename "$metainfo"), $lesson_type"
