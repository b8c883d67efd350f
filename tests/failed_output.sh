#!/usr/bin/env bash
# What the program prints cannot be written (a full disk, a closed standard output): the
# status is 1 and nothing claims success, whatever the option.
# Usage: failed_output.sh PROGRAM REFERENCE_FILE
set -uo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config"
# With a reference file lesson 3 would run, so --check's own status is 0 too.
cp "$2" "$work/meetschr.ves"
cd "$work"

for option in --help -h --version -V --check --code-hash; do
  for output in full closed; do
    if [ $output = full ]; then
      echo MOTOR | "$program" $option >/dev/full 2>"$work/err"
    else
      echo MOTOR | "$program" $option >&- 2>"$work/err"
    fi
    status=$?
    if [ $status -eq 1 ] && grep -q "uitvoer kan niet worden geschreven" "$work/err"; then
      echo "PASS: $option to a $output output"
    else
      echo "FAIL: $option to a $output output gave $status:"; cat "$work/err"; failures=1
    fi
  done
  # The same option with somewhere to write keeps its own status.
  echo MOTOR | "$program" $option >"$work/out" 2>"$work/err"
  status=$?
  if [ $status -ne 0 ] || grep -q "uitvoer kan niet" "$work/err" || [ ! -s "$work/out" ]; then
    echo "FAIL: $option to a file gave $status:"; cat "$work/err"; failures=1
  fi
done
exit $failures
