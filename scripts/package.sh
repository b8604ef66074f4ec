#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program for release and makes the
# Debian package crepusk_<version>_<arch>.deb in the repository's folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
rm -f crepusk_*.deb build-deb/package/crepusk_*.deb
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCREPUSK_TESTS=OFF >/dev/null
cmake --build build-deb -j"$(nproc)"
cpack -G DEB --config build-deb/CPackConfig.cmake -B build-deb/package
cp build-deb/package/crepusk_*.deb .
ls crepusk_*.deb
