#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer
# build, and the real window under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSCHROEFMAAT_SANITIZE=ON -DSCHROEFMAAT_SDL=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -f .ci/window_smoke.sh ]; then
  bash .ci/window_smoke.sh build/schroefmaat
fi
