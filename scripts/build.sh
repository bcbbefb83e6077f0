#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Configures and builds one of the builds of CMakePresets.json, named by the preset or by its
# folder: ordinary (build/, the default), program (build-program/, the program alone, without the
# tests), release (build-release/, the package's hardened build), sanitize (build-sanitize/) or
# fuzz (build-fuzz/).
# Further arguments go to the configuration (-DNAME=VALUE).
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-ordinary} in
  ordinary | build) preset=ordinary ;;
  program | build-program) preset=program ;;
  release | build-release) preset=release ;;
  sanitize | build-sanitize) preset=sanitize ;;
  fuzz | build-fuzz) preset=fuzz ;;
  *) echo "usage: $0 [ordinary|program|release|sanitize|fuzz] [-DNAME=VALUE ...]" >&2; exit 2 ;;
esac
shift || true
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
