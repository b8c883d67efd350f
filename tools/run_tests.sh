#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer
# build, a short fuzz run, the web page, the real window under a virtual X server and the
# Debian package. Ends with one line: the stages that ran and passed (and the one that failed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh --test
jobs=$(nproc)

passed=()
# The one line the run ends with: the stages that ran and passed, and the one that failed.
summary() {
  local list="none"
  if [ ${#passed[@]} -gt 0 ]; then
    list=$(printf '%s, ' "${passed[@]}")
    list=${list%, }
  fi
  echo "run_tests: ran and passed (${#passed[@]}): $list${1:+; failed: $1}"
}
# Runs one stage; the first that fails ends the run.
stage() {
  local name=$1
  shift
  echo "== $name"
  if "$@"; then
    passed+=("$name")
  else
    summary "$name"
    exit 1
  fi
}

normal_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_TESTS=ON >/dev/null &&
    cmake --build build -j"$jobs" &&
    ctest --test-dir build --output-on-failure -j"$jobs"
}

sanitizer_build() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSCHROEFMAAT_SANITIZE=ON -DSCHROEFMAAT_SDL=OFF \
    -DSCHROEFMAAT_TESTS=ON >/dev/null &&
    cmake --build build-sanitize -j"$jobs" &&
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
}

# A bounded libFuzzer run of each target from its saved inputs. An input that fails is left
# in build-fuzz/artifacts/; once fixed, it joins fuzz/corpus/NAME/ and is replayed by ctest.
fuzz_run() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_FUZZ=ON \
    -DSCHROEFMAAT_SDL=OFF -DSCHROEFMAAT_TESTS=ON >/dev/null || return 1
  cmake --build build-fuzz -j"$jobs" --target fuzzers || return 1
  mkdir -p build-fuzz/artifacts
  for corpus in fuzz/corpus/*/; do
    local name found
    name=$(basename "$corpus")
    found=$(mktemp -d)
    if ! build-fuzz/fuzz/fuzz_"$name" -max_total_time=20 -timeout=10 -max_len=4096 \
        -artifact_prefix=build-fuzz/artifacts/"$name"- "$found" "$corpus" >build-fuzz/"$name".log 2>&1; then
      tail -n 40 build-fuzz/"$name".log
      return 1
    fi
    echo "fuzz $name: no failure, $(ls "$found" | wc -l) new inputs"
    rm -rf "$found"
  done
}

# The web page, built with Debian's emscripten (whose scripts need Debian's acorn for Node.js),
# its scripts linted and type-checked, and tested in headless Chromium against the replay
# driver of the first build.
web_page() {
  (
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build-web -j"$jobs"
  ) && (cd web && npm ci --no-audit --no-fund && npm run -s check && node --test tests/)
}

# The results file in LibreOffice Calc and in a class folder of real accounts: part of the
# ctest run above, which skips them without soffice or root; here they must run.
results_file() {
  command -v soffice >/dev/null && [ "$(id -u)" -eq 0 ] &&
    ctest --test-dir build -R '^results\.' --output-on-failure
}

stage "unit tests and scenarios" normal_build
stage "results file" results_file
stage "sanitizer build" sanitizer_build
stage "fuzzing" fuzz_run
stage "web page" web_page
stage "window" bash .ci/window_smoke.sh build/schroefmaat
# The Debian package, unpacked into a scratch root: its contents, lintian, the metainfo,
# and the program it installs.
stage "package" bash packaging/check_package.sh

summary
