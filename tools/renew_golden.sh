#!/usr/bin/env bash
# Renews the golden pictures (tests/golden/*.png) from the current code: builds, then runs the
# golden tests so that they copy what they shoot over tests/golden/. Afterwards `git status
# tests/golden` lists the pictures that changed; commit only those your change means to change.
# Usage: tools/renew_golden.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j8 --target schroefmaat-replay schroefmaat-golden-diff
rm -f tests/golden/*.png
SCHROEFMAAT_RENEW_GOLDEN=1 ctest --test-dir "$build" -R '^golden\.' --output-on-failure
git status --short tests/golden
