#!/usr/bin/env bash
# Builds the Debian package in a configured build folder, unpacks it into a scratch root and
# checks it holds what a desktop needs: the program, a valid menu entry and the icon named
# there; then puts the unpacked program through the window smoke test.
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1

rm -f "$build"/schroefmaat_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/schroefmaat_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "package $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "FAIL: no dependency on SDL2"; exit 1; }
test -x "$root/usr/bin/schroefmaat" || { echo "FAIL: no /usr/bin/schroefmaat"; exit 1; }
entry="$root/usr/share/applications/schroefmaat.desktop"
desktop-file-validate "$entry" || { echo "FAIL: the desktop entry does not validate"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || { echo "FAIL: no icon $icon"; exit 1; }
echo "PASS: the package holds the program, its desktop entry and its icon"

bash .ci/window_smoke.sh "$root/usr/bin/schroefmaat"
