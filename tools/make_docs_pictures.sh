#!/usr/bin/env bash
# Writes the README's pictures from the replay driver, at 4:3: docs/names_screen.png.
# Usage: tools/make_docs_pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'keys "1"\nshot %s/names.png\nquit\n' "$work" | "$build/schroefmaat-replay" >/dev/null
convert "$work/names.png" -filter point -resize 640x480! docs/names_screen.png
