#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks it as a desktop would use it: every file in its place, the
# desktop entry and AppStream metadata valid, the manual pages clean, and the
# installed programs running from there.
#
# usage: check_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail

build=$1 version=$2 appId=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/crepusk-package.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# --- The package
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
deb="$work/out/crepusk_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = crepusk ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
field Maintainer | grep -q '<.*@.*>' || fail "Maintainer has no e-mail address: '$(field Maintainer)'"
field Homepage | grep -q '^https://' || fail "Homepage is '$(field Homepage)'"
[ "$(field Description | wc -l)" -gt 2 ] || fail "Description has no long text"
depends=$(field Depends)
# The fonts and platform plugins are opened at run time; the libraries come
# from the programs themselves.
for dep in fonts-dejavu-core fonts-comic-neue fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libc6 libgeonames0; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

# --- Every file where the desktop expects it
root="$work/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"
expected=(
    usr/bin/crepusk
    usr/bin/crepusk-table
    usr/bin/crepusk-reminders
    etc/xdg/autostart/crepusk-reminders.desktop
    usr/share/crepusk/city.txt
    usr/share/crepusk/CITIES.TXT
    "usr/share/applications/$appId.desktop"
    "usr/share/metainfo/$appId.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/crepusk.svg
    usr/share/icons/hicolor/32x32/apps/crepusk.png
    usr/share/icons/hicolor/48x48/apps/crepusk.png
    usr/share/icons/hicolor/256x256/apps/crepusk.png
    usr/share/man/man1/crepusk.1.gz
    usr/share/man/man1/crepusk-table.1.gz
    usr/share/man/man1/crepusk-reminders.1.gz
    usr/share/doc/crepusk/changelog.gz
    usr/share/doc/crepusk/copyright
    usr/share/doc/crepusk/examples/crepusk-sunset.service
    usr/share/doc/crepusk/examples/crepusk-sunset.timer
    usr/share/doc/crepusk/examples/crepusk-reminders.service
)
# crepusk-table's pictures module, in the programs' private library folder
# (lib/crepusk, or lib/<multiarch>/crepusk when configured for /usr).
module=$(cd "$root" && find usr/lib -path '*/crepusk/crepusk-table-pictures.so' | head -1)
[ -n "$module" ] || fail "missing usr/lib/crepusk/crepusk-table-pictures.so"
expected+=("${module:-usr/lib/crepusk/crepusk-table-pictures.so}")
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "missing $f"
done
# Nothing else: no test programs, libraries or headers in the package.
while IFS= read -r f; do
    printf '%s\n' "${expected[@]}" | grep -qxF "$f" || fail "unexpected file $f"
done < <(cd "$root" && find . -type f -o -type l | sed 's|^\./||')
for f in usr/bin/* "$module"; do
    [ -f "$root/$f" ] || continue
    file -b "$root/$f" | grep -q 'ELF.*stripped' && ! file -b "$root/$f" | grep -q 'not stripped' ||
        fail "$f is not a stripped program: $(file -b "$root/$f")"
done
for size in 32 48 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/crepusk.png"
    file -b "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
cmp -s "$share/crepusk/CITIES.TXT" "$(dirname "$0")/../../data/CITIES.TXT" || fail "CITIES.TXT differs from data/"

# --- The package's changelog and its machine-readable copyright file
doc="$share/doc/crepusk"
zcat "$doc/changelog.gz" | head -1 | grep -q "^crepusk ($version) " ||
    fail "changelog.gz does not start with version $version"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -q 'GeoNames' "$doc/copyright" || fail "copyright does not name GeoNames"
grep -n '@[A-Z_]*@' "$doc/copyright" && fail "copyright has names the build did not fill in"
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" || fail "lintian $(basename "$deb")"
fi

# --- Desktop entry and AppStream metadata
desktop="$share/applications/$appId.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx 'Exec=crepusk' "$desktop" || fail "desktop entry does not start crepusk"
grep -qx 'Icon=crepusk' "$desktop" || fail "desktop entry does not name the icon crepusk"
autostart="$root/etc/xdg/autostart/crepusk-reminders.desktop"
desktop-file-validate "$autostart" || fail "desktop-file-validate $autostart"
grep -qx 'Exec=crepusk-reminders --run' "$autostart" || fail "autostart entry does not run the reminders"
dpkg-deb --info "$deb" conffiles | grep -qx /etc/xdg/autostart/crepusk-reminders.desktop ||
    fail "the autostart entry is not a conffile"
metainfo="$share/metainfo/$appId.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<id>$appId</id>" "$metainfo" || fail "metainfo id is not $appId"
grep -q "<launchable type=\"desktop-id\">$appId.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $appId.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -n '@[A-Z_]*@' "$metainfo" && fail "metainfo has names the build did not fill in"

# --- Manual pages: shown without warnings, nothing left unfilled
for page in crepusk crepusk-table crepusk-reminders; do
    gz="$share/man/man1/$page.1.gz"
    [ -f "$gz" ] || continue
    warnings=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >"$work/$page.txt") || fail "man -l $gz failed"
    [ -z "$warnings" ] || fail "man -l $gz warns: $warnings"
    grep -q "^NAME" "$work/$page.txt" || fail "$page(1) has no NAME section"
    grep -q "Crepusk $version" "$work/$page.txt" || fail "$page(1) does not name version $version"
    grep -n '@[A-Z_]*@' "$work/$page.txt" && fail "$page(1) has names the build did not fill in"
done

# --- The installed programs run from the scratch root, with the system's Qt
unset LD_LIBRARY_PATH XDG_DATA_HOME
table="$root/usr/bin/crepusk-table"
out=$(HOME="$work/home-table" "$table" --version) || fail "crepusk-table --version exits $?"
[ "$out" = "crepusk-table $version" ] || fail "crepusk-table --version says '$out'"
csv=$(HOME="$work/home-table" "$table" --lat 40.45N --lon 74.00W --zone EST --dst auto \
    --date 2025-03-01 --format csv) || fail "crepusk-table (csv) exits $?"
grep -q '^2025-03-01,06:30,17:47,' <<<"$csv" || fail "crepusk-table csv: $csv"
# A city is looked up in the shipped files, by way of the user's copies.
csv=$(HOME="$work/home-table" "$table" --city "denver, co" --date 2025-03-01 --format csv) ||
    fail "crepusk-table --city exits $?"
grep -q '^2025-03-01,06:33,17:52,.*,-07:00,' <<<"$csv" || fail "crepusk-table --city \"denver, co\": $csv"
# A picture, drawn by the installed module.
HOME="$work/home-table" "$table" --lat 40.45N --lon 74.00W --zone EST --year 2025 --format svg \
    >"$work/chart.svg" || fail "crepusk-table (svg) exits $?"
xmllint --noout "$work/chart.svg" || fail "crepusk-table svg is not well-formed XML"
cmp -s "$work/home-table/.local/share/crepusk/CITIES.TXT" "$share/crepusk/CITIES.TXT" ||
    fail "crepusk-table did not start the user's CITIES.TXT from the shipped one"

# The reminders program: a reminder for a shipped city, and the login start
# that leaves at once without reminders.
reminders="$root/usr/bin/crepusk-reminders"
out=$(HOME="$work/home-rem" XDG_RUNTIME_DIR="$work" "$reminders" --run) ||
    fail "crepusk-reminders --run without reminders exits $?"
grep -q 'no reminders' <<<"$out" || fail "crepusk-reminders --run without reminders says '$out'"
out=$(HOME="$work/home-rem" "$reminders" --add sunset --offset -0:30 --city "Denver, CO") ||
    fail "crepusk-reminders --add exits $?"
grep -q '^reminder 1: sunset -0:30 at Denver, CO, next ' <<<"$out" || fail "crepusk-reminders --add: $out"
[ -f "$work/home-rem/.config/crepusk/reminders.json" ] || fail "crepusk-reminders wrote no reminders.json"

# A town by name, from the gazetteer the package depends on.
csv=$(HOME="$work/home-table" "$table" --place Utrecht --date 2026-06-21 --format csv) ||
    fail "crepusk-table --place exits $?"
grep -q '^2026-06-21,.*,+02:00,' <<<"$csv" || fail "crepusk-table --place Utrecht: $csv"

# First start of the window program: the shipped city files become the
# user's own copies in the user's data folder.
home="$work/home"
mkdir -p "$home"
HOME="$home" QT_QPA_PLATFORM=offscreen "$root/usr/bin/crepusk" >"$work/crepusk.log" 2>&1 &
pids+=($!)
userFolder="$home/.local/share/crepusk"
for _ in $(seq 1 100); do
    [ -f "$userFolder/city.txt" ] && [ -f "$userFolder/CITIES.TXT" ] && break
    sleep 0.2
done
sleep 0.5
kill -0 "${pids[0]}" 2>/dev/null || fail "crepusk ended on its first start: $(cat "$work/crepusk.log")"
for f in city.txt CITIES.TXT; do
    cmp -s "$userFolder/$f" "$share/crepusk/$f" || fail "first start did not copy $f to $userFolder"
    [ "$(stat -c %A "$userFolder/$f" | cut -c3)" = w ] || fail "$userFolder/$f is not the user's to write"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
