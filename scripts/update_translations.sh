#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translations in translations/*.ts up to date with the sources:
# lupdate adds every new text (unfinished), keeps every translation whose
# text is unchanged and drops the texts no longer in the sources. Run it after
# changing a text the window shows, and commit the .ts files with the change.
#
#   scripts/update_translations.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target update_translations
