#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREPUSK_TESTS=OFF >/dev/null
cmake --build build --target crepusk -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built build/crepusk, but this machine has no display (DISPLAY and WAYLAND_DISPLAY are unset)."
    echo "Start it on a desktop session, or under a virtual display:"
    echo "    xvfb-run -a build/crepusk"
    exit 2
fi
exec build/crepusk
