#!/usr/bin/env bash
# A file size limit (ulimit -f) reached by the results file: the line is refused with the
# words for it, on standard error and on the screen where the code is asked, and the run
# goes on to its end, not killed by SIGXFSZ (status 153).
# Usage: size_limit.sh REPLAY
set -uo pipefail
replay=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config"
cd "$work"
printf '24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n' >meetschr.ves
# The program's own file, filled to the limit of one block: the next byte is past it.
"$replay" --system-config "$work/config" --results eigen.csv "$here/lesson_three_empty.replay" >/dev/null
{ head -n 1 eigen.csv && head -c 1024 /dev/zero | tr '\0' 'x'; } | head -c 1024 >resultaten.csv
# Standard output and error are pipes, which the limit does not bound.
(ulimit -f 1 && exec "$replay" --system-config "$work/config" --results resultaten.csv "$here/lesson_three_empty.replay") 2>&1 | cat >out.txt
status=${PIPESTATUS[0]}
failures=0
check() {
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failures=1; fi
}
what="the driver ends normally (status $status)" check test "$status" -eq 0
what="the run reaches its end" check grep -qx "exit 0" out.txt
what="standard error names the refusal" check grep -q "Resultaat NIET bewaard in resultaten.csv: het bestand is te groot." out.txt
what="the screen shows it where the code is asked" check grep -q "^ Resultaat NIET bewaard: het bestand is te groot\. *$" out.txt
what="the file is as it was" check test "$(wc -c <resultaten.csv)" -eq 1024
[ $failures -eq 0 ] || cat out.txt
exit $failures
