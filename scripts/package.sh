#!/usr/bin/env bash
# Builds the Debian package into build/ (fazmer3_VERSION_ARCH.deb) and checks it with lintian,
# which must report no error. Install it with: apt-get install ./build/fazmer3_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev lintian  # dpkg-shlibdeps finds the libraries' packages
scripts/build.sh build
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/fazmer3_*.deb)
echo "$deb"
# Any tag lintian reports is shown; an error fails the script.
lintian --fail-on error "$deb"
