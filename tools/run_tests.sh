#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer
# build, a short fuzz run, the web page, the real window under a virtual X server and the
# Debian package. The stages run side by side, each once the builds it needs are done; each
# writes its log to build-logs/STAGE.log, which is printed when the stage fails. Ends with one
# line: the stages that ran and passed (and those that failed).
#
# A new stage is a function and one `stage NAME FUNCTION` line at the end. A stage that needs
# another one's result starts with `needs "normal build" || return 3` (any stage started
# before it may be named): that waits, without spinning, until the other has ended and fails
# unless it passed; status 3 counts as not run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh --test
jobs=$(nproc)
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"

names=()
pids=()
# Each stage its own process group, so that an interrupted run ends every stage whole.
set -m
stop() {
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
}
trap 'stop; exit 130' INT TERM

# Starts the command as a stage beside the others, its output in build-logs/NAME.log. Until it
# ends it holds a lock that `needs NAME` waits on (its commands themselves do not hold it).
stage() {
  local name=$1
  shift
  local file="$logs/${name// /_}"
  exec 9>"$file.lock"
  flock -x 9
  (
    start=$SECONDS
    if "$@" 9>&-; then status=0; else status=$?; fi
    echo "$status" >"$file.status"
    echo "$((SECONDS - start))" >"$file.seconds"
    exit "$status"
  ) >"$file.log" 2>&1 </dev/null &
  exec 9>&-
  names+=("$name")
  pids+=($!)
}

# Waits until the stage has ended; true when it passed.
needs() {
  local file="$logs/${1// /_}"
  flock -s "$file.lock" true && [ "$(cat "$file.status" 2>/dev/null)" = 0 ]
}

normal_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_TESTS=ON >/dev/null &&
    cmake --build build -j"$jobs"
}

# The results file's tests run in their stage below, where they may not skip.
unit_tests() {
  needs "normal build" || return 3
  ctest --test-dir build --output-on-failure -j"$jobs" -E '^results\.'
}

# No stage waits for the sanitizer build or the fuzzers: their builds yield the processor to
# the builds others wait for.
later="nice -n 10"

sanitizer_build() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSCHROEFMAAT_SANITIZE=ON -DSCHROEFMAAT_SDL=OFF \
    -DSCHROEFMAAT_TESTS=ON >/dev/null &&
    $later cmake --build build-sanitize -j"$jobs" &&
    $later ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
}

# A bounded libFuzzer run of each target from its saved inputs, all at once. An input that
# fails is left in build-fuzz/artifacts/; once fixed, it joins fuzz/corpus/NAME/ and is
# replayed by ctest.
fuzz_run() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCHROEFMAAT_FUZZ=ON \
    -DSCHROEFMAAT_SDL=OFF -DSCHROEFMAAT_TESTS=ON >/dev/null || return 1
  $later cmake --build build-fuzz -j"$jobs" --target fuzzers || return 1
  mkdir -p build-fuzz/artifacts
  local corpus name names=() runs=() failed=0
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    mkdir -p build-fuzz/"$name".found
    build-fuzz/fuzz/fuzz_"$name" -max_total_time=20 -timeout=10 -max_len=4096 \
      -artifact_prefix=build-fuzz/artifacts/"$name"- build-fuzz/"$name".found "$corpus" >build-fuzz/"$name".log 2>&1 &
    names+=("$name")
    runs+=($!)
  done
  for k in "${!names[@]}"; do
    name=${names[$k]}
    if wait "${runs[$k]}"; then
      echo "fuzz $name: no failure, $(ls build-fuzz/"$name".found | wc -l) new inputs"
    else
      echo "fuzz $name: FAILED"
      tail -n 40 build-fuzz/"$name".log
      failed=1
    fi
    rm -rf build-fuzz/"$name".found
  done
  return "$failed"
}

# The web page, built with Debian's emscripten (whose scripts need Debian's acorn for Node.js).
web_build() {
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build-web -j"$jobs"
}

# The page's scripts linted and type-checked, then the page in headless Chromium, against the
# replay driver of the normal build.
web_page() {
  needs "web build" && needs "normal build" || return 3
  # Many browsers at once beside the sanitizer and the fuzzers starve the slowest; the screen
  # reader hears keys as they come, so it runs on its own once the others are done.
  (cd web && npm ci --no-audit --no-fund && npm run -s check &&
    node --test --test-concurrency=8 $(ls tests/*.test.mjs | grep -v screen_reader) &&
    node --test tests/screen_reader.test.mjs)
}

# The results file in LibreOffice Calc and in a class folder of real accounts: ctest skips
# them without soffice or root; here they must run.
results_file() {
  needs "normal build" || return 3
  command -v soffice >/dev/null && [ "$(id -u)" -eq 0 ] &&
    ctest --test-dir build -R '^results\.' --output-on-failure
}

window() {
  needs "normal build" || return 3
  bash .ci/window_smoke.sh build/schroefmaat
}

# The Debian package, unpacked into a scratch root: its contents, lintian, the metainfo,
# and the program it installs. It holds the web build's single page.
package() {
  needs "web build" || return 3
  bash packaging/check_package.sh
}

# Waits for every stage in the order started; prints each one's outcome, and the log of one
# that failed. Then the one line.
report() {
  local passed=() failed=() k name file status
  for k in "${!names[@]}"; do
    name=${names[$k]}
    file="$logs/${name// /_}"
    if wait "${pids[$k]}"; then status=0; else status=$?; fi
    case $status in
      0)
        passed+=("$name")
        echo "== $name: passed in $(cat "$file.seconds") s"
        ;;
      3) echo "== $name: not run, a stage it needs failed" ;;
      *)
        failed+=("$name")
        echo "== $name: FAILED after $(cat "$file.seconds" 2>/dev/null || echo '?') s; the end of $file.log:"
        tail -n 300 "$file.log"
        ;;
    esac
  done
  local list="none"
  if [ ${#passed[@]} -gt 0 ]; then
    list=$(printf '%s, ' "${passed[@]}")
    list=${list%, }
  fi
  local failures=""
  if [ ${#failed[@]} -gt 0 ]; then
    failures=$(printf '%s, ' "${failed[@]}")
    failures="; failed: ${failures%, }"
  fi
  echo "run_tests: ran and passed (${#passed[@]}): $list$failures"
  [ ${#failed[@]} -eq 0 ]
}

echo "== the stages run side by side; their logs are in $logs/"
# Builds first: the stages that need them wait for them.
stage "normal build" normal_build
stage "web build" web_build
stage "sanitizer build" sanitizer_build
stage "fuzzing" fuzz_run
stage "unit tests and scenarios" unit_tests
stage "results file" results_file
stage "web page" web_page
stage "window" window
stage "package" package
report
