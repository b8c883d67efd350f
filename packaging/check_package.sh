#!/usr/bin/env bash
# Builds the Debian package from the plain build (the program only) in a folder of its own,
# unpacks it into a scratch root and checks it holds what a school's desktop needs: the
# program, a valid menu entry with its icon, a valid AppStream entry, the man page, the guide
# with its example files, the licence; lintian finds no error and no warning that
# packaging/lintian-explained does not explain; the installed program reads the installed
# example through a school-wide settings file; then the window smoke test.
# Usage: check_package.sh [BUILD_FOLDER]   (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
fail() { echo "FAIL: $*"; exit 1; }

# Without a maintainer, asking for a package stops before anything is built, and cpack in a
# build configured without one says which setting is missing.
unnamed=$(mktemp -d)
if cmake -S . -B "$unnamed" -DSCHROEFMAAT_TESTS=OFF -DSCHROEFMAAT_PACKAGE=ON >"$unnamed/log" 2>&1 ||
  ! grep -q -- "-DSCHROEFMAAT_MAINTAINER=" "$unnamed/log"; then
  cat "$unnamed/log"; rm -rf "$unnamed"; fail "a package without a maintainer was configured"
fi
rm -rf "$unnamed" && mkdir "$unnamed"
cmake -S . -B "$unnamed" -DSCHROEFMAAT_TESTS=OFF >/dev/null
if (cd "$unnamed" && cpack -G DEB) >"$unnamed/log" 2>&1 || ! grep -q -- "-DSCHROEFMAAT_MAINTAINER=" "$unnamed/log"; then
  cat "$unnamed/log"; rm -rf "$unnamed"; fail "cpack without a maintainer did not name the setting"
fi
rm -rf "$unnamed"
echo "a package without a maintainer stops, naming -DSCHROEFMAAT_MAINTAINER"

# The package holds the single-file page of the web build (built here when there is none).
page="$PWD/build-web/single/schroefmaat.html"
if [ ! -s "$page" ]; then
  (export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build-web -j"$(nproc)" >/dev/null)
fi
# Who builds a real package sets these; the check needs some value.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_TESTS=OFF -DSCHROEFMAAT_PACKAGE=ON \
  -DSCHROEFMAAT_WEB_PAGE="$page" -DSCHROEFMAAT_MAINTAINER="Pakkettest <pakkettest@schroefmaat.test>" \
  -DSCHROEFMAAT_HOMEPAGE="https://schroefmaat.test" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/schroefmaat_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/schroefmaat_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "package $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "no dependency on SDL2"
dpkg-deb -f "$deb" Depends | grep -q libssl || fail "no dependency on OpenSSL's libcrypto"
test -x "$root/usr/bin/schroefmaat" || fail "no /usr/bin/schroefmaat"
entry="$root/usr/share/applications/schroefmaat.desktop"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no icon $icon"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --explain "$metainfo" || fail "the AppStream entry does not validate"
doc="$root/usr/share/doc/schroefmaat"
for file in copyright changelog.gz handleiding.md meetschr.ves schroefmaat.conf names_screen.png meetles_as.png; do
  test -s "$doc/$file" || fail "no $file in /usr/share/doc/schroefmaat"
done
test -s "$root/usr/share/man/man1/schroefmaat.1.gz" || fail "no man page"
cmp -s "$page" "$root/usr/share/schroefmaat/schroefmaat.html" || fail "no web page in /usr/share/schroefmaat"
# Every picture the guide shows is installed beside it.
for picture in $(grep -o '([a-z_]*\.png)' docs/handleiding.md | tr -d '()'); do
  test -s "$doc/$picture" || fail "the guide shows $picture, which is not installed"
done

lintian --fail-on error,warning --suppress-tags-from-file packaging/lintian-explained "$deb" ||
  fail "lintian (warnings that are fine are explained in packaging/lintian-explained)"

# A school-wide settings file naming the installed example: --check reads its ten sizes.
mkdir -p "$root/etc/xdg/schroefmaat"
printf 'meetbestand = %s/meetschr.ves\nleraarscode = bouts\n' "$doc" >"$root/etc/xdg/schroefmaat/schroefmaat.conf"
out=$(env -u SCHROEFMAAT_CODE XDG_CONFIG_HOME="$root/none" XDG_CONFIG_DIRS="$root/etc/xdg" \
  "$root/usr/bin/schroefmaat" --check) || fail "--check with the installed example: $out"
grep -q "Leraarscode: eigen code" <<<"$out" || fail "--check does not see the configured code: $out"
grep -q "  10: 28.95" <<<"$out" || fail "--check does not read the example's ten sizes: $out"
grep -qi "bouts" <<<"$out" && fail "--check shows the code"
"$root/usr/bin/schroefmaat" --version | grep -q "^schroefmaat [0-9]" || fail "--version"
echo "PASS: the package holds the program, its menu and software-centre entries, man page, guide and licence"

bash .ci/window_smoke.sh "$root/usr/bin/schroefmaat"
