#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
set -euo pipefail
packages=(cmake g++ make pkg-config libpng-dev libsdl2-dev libgtest-dev xvfb xdotool x11-apps imagemagick
  clang libclang-rt-14-dev dpkg-dev desktop-file-utils)
# The web page: Debian's emscripten, and Chromium with Node.js for its tests. A Node.js that
# brings its own npm conflicts with Debian's npm package.
packages+=(emscripten chromium nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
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
