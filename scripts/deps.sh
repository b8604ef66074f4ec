#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, when
# any is missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
    g++ cmake make ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev librsvg2-bin
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    clang-16 libclang-rt-16-dev
    dbus at-spi2-core gdb systemd weston qt6-wayland
    clang-format
    fonts-liberation2 fonts-dejavu-core fonts-comic-neue
    tzdata
    libgeonames-dev liberfa-dev
    python3-icalendar libical3 khal python3-dbusmock python3-dbus python3-ephem
    dpkg-dev file appstream desktop-file-utils man-db groff-base gzip lintian
    locales
)

# The locales the tests run the programs under, as a German and an American
# desktop have them: the C library's own, so that a number or a time it
# writes follows them as it would there.
locales=(de_DE.UTF-8 en_US.UTF-8)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

generate=0
for l in "${locales[@]}"; do
    # locale -a spells them de_DE.utf8.
    if ! locale -a | grep -qix "${l%.UTF-8}.utf8"; then
        "${sudo_cmd[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
        grep -qx "${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        generate=1
    fi
done
if [ "$generate" -eq 1 ]; then
    "${sudo_cmd[@]}" locale-gen
fi
