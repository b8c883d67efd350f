#!/usr/bin/env bash
# A computer where the school's settings are installed, fixing a class folder: the unit
# tests and the replay driver (without --results, and with it) leave that folder as it was.
# The school's file stands in a scratch folder named by XDG_CONFIG_DIRS, as a test machine's
# /etc/xdg would hold it.
# Usage: real_class_untouched.sh REPLAY UNIT-TESTS
set -uo pipefail
replay=$(realpath "$1")
tests=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/etc/schroefmaat" "$work/klas" "$work/home" "$work/run"
chmod 1777 "$work/klas"
printf 'vastgezet = ja\nresultaten = %s/klas/\n' "$work" >"$work/etc/schroefmaat/schroefmaat.conf"
export XDG_CONFIG_DIRS="$work/etc" HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
cd "$work/run"
printf '24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n' >meetschr.ves
failures=0
check() {
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failures=1; fi
}
"$replay" "$here/lesson_three_empty.replay" >/dev/null 2>"$work/replay.err"
what="the driver without --results runs" check test $? -eq 0
"$replay" --results eigen.csv "$here/lesson_three_empty.replay" >/dev/null 2>>"$work/replay.err"
what="the driver writes where --results says" check test "$(grep -c '^2000-01-01' eigen.csv)" -eq 1
"$tests" >"$work/tests.out" 2>&1
what="the unit tests pass on such a computer" check test $? -eq 0
what="the class folder is left as it was" check test -z "$(ls -A "$work/klas")"
what="and so is the home folder" check test -z "$(ls -A "$work/home")"
[ $failures -eq 0 ] || { cat "$work/replay.err"; grep -B2 -A8 "Failure" "$work/tests.out" | head -40; }
exit $failures
