#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Installs with apt-get whatever the build and the tests need and the machine lacks, and the
# packages named on the command line. With --program first, only what building the program needs.
set -euo pipefail
# Qt Charts needs the OpenGL development files, which its package does not pull in.
program=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools
         qt6-translations-l10n libgl-dev fonts-liberation)
tests=(googletest libgtest-dev libbenchmark-dev zlib1g-dev fonts-dejavu-core xvfb xauth clang libclang-rt-14-dev
       python3 desktop-file-utils appstream appstream-util clang-format pulseaudio pulseaudio-utils
       poppler-utils)
if [ "${1:-}" = --program ]; then
  shift
  packages=("${program[@]}" "$@")
else
  packages=("${program[@]}" "${tests[@]}" "$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
