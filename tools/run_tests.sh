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

# A bounded libFuzzer run of each target from its saved inputs. An input that fails is left
# in build-fuzz/artifacts/; once fixed, it joins fuzz/corpus/NAME/ and is replayed by ctest.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_FUZZ=ON -DSCHROEFMAAT_SDL=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers
mkdir -p build-fuzz/artifacts
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  found=$(mktemp -d)
  if ! build-fuzz/fuzz/fuzz_"$name" -max_total_time=20 -timeout=10 -max_len=4096 \
      -artifact_prefix=build-fuzz/artifacts/"$name"- "$found" "$corpus" >build-fuzz/"$name".log 2>&1; then
    tail -n 40 build-fuzz/"$name".log
    exit 1
  fi
  echo "fuzz $name: no failure, $(ls "$found" | wc -l) new inputs"
  rm -rf "$found"
done

# The web page, built with Debian's emscripten (whose scripts need Debian's acorn for Node.js),
# and tested in headless Chromium against the replay driver of the first build.
(
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web -j"$jobs"
)
(cd web && npm ci --no-audit --no-fund && node --test tests/)

if [ -f .ci/window_smoke.sh ]; then
  bash .ci/window_smoke.sh build/schroefmaat
fi

# The Debian package, unpacked into a scratch root: its contents, and the program it installs.
bash packaging/check_package.sh build
