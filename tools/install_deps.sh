#!/usr/bin/env bash
# Installs the missing Debian packages: with no argument only what building and running the
# program needs; with --test also everything the tests need (tools/run_tests.sh).
# Usage: install_deps.sh [--test]
set -euo pipefail
packages=(cmake g++ make libsdl2-dev)
case "${1:-}" in
  "") ;;
  --test)
    packages+=(pkg-config libpng-dev libgtest-dev xvfb xdotool x11-apps imagemagick clang clang-format libclang-rt-14-dev
      dpkg-dev desktop-file-utils lintian appstream)
    # The spreadsheet the results file is opened with in the tests, never shipped.
    packages+=(libreoffice-calc-nogui)
    # The web page: Debian's emscripten, and Chromium with Node.js for its tests, python3 for
    # the plain static server they deploy the page on. A Node.js that brings its own npm
    # conflicts with Debian's npm package.
    packages+=(emscripten chromium nodejs python3)
    # The page with a screen reader: Orca on its own session and accessibility buses.
    packages+=(orca at-spi2-core dbus-x11)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    # The learning platform's package: xmllint reads its manifest (Python above runs the
    # school's package script).
    packages+=(libxml2-utils)
    ;;
  *)
    echo "usage: install_deps.sh [--test]" >&2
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
