#!/usr/bin/env bash
# Installs the missing Debian packages: with no argument only what building and running the
# program needs; with --package also what the web page and the Debian package need; with
# --test also everything the tests need (tools/run_tests.sh).
# Usage: install_deps.sh [--package|--test]
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libssl-dev libxlsxwriter-dev)
case "${1:-}" in
  "") ;;
  --package)
    # The page's build (emscripten, whose scripts run on Node.js; npm for the page's workbook
    # library) and CPack's dpkg-shlibdeps.
    packages+=(emscripten nodejs dpkg-dev)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
  --test)
    packages+=(libpng-dev libgtest-dev xvfb xdotool x11-apps imagemagick clang clang-format libclang-rt-14-dev
      dpkg-dev desktop-file-utils lintian appstream)
    # The spreadsheet the results file is opened with in the tests, never shipped.
    packages+=(libreoffice-calc-nogui)
    # The web page: Debian's emscripten, and Chromium with Node.js for its tests, python3 for
    # the plain static server they deploy the page on. A Node.js that brings its own npm
    # conflicts with Debian's npm package.
    packages+=(emscripten chromium nodejs python3)
    # Its scenario, panel and offline tests run in Firefox ESR too (over WebDriver BiDi).
    packages+=(firefox-esr)
    # A new version must arrive whole from the plain servers schools use, in their defaults.
    packages+=(nginx apache2)
    # The page with a screen reader: Orca on its own session and accessibility buses.
    packages+=(orca at-spi2-core dbus-x11)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    # The learning platform's packages: xmllint reads their manifests, unzip tests the zips
    # (as Python's zipfile does).
    packages+=(libxml2-utils unzip)
    ;;
  *)
    echo "usage: install_deps.sh [--package|--test]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
