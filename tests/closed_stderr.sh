#!/usr/bin/env bash
# Standard error is a pipe whose reader has gone: the program and the replay driver must
# still end as they would otherwise, not be killed on their first write (status 141).
# Usage: closed_stderr.sh PROGRAM REPLAY
set -uo pipefail

program=$(realpath "$1")
replay=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# The machine's own settings files never count.
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config"

# Opened for reading and writing first, so opening the writing end cannot block; then the
# only reader is closed.
mkfifo "$work/pipe"
exec 4<>"$work/pipe" 5>"$work/pipe" 4<&-

# No display: the error page goes to standard error, then status 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" </dev/null >/dev/null 2>&5
status=$?
if [ $status -eq 1 ]; then echo "PASS: the program without a display"; else echo "FAIL: the program gave $status"; failures=1; fi

# No reference file: the report goes to standard error, a key leads back to the menu, and
# choice 4 ends with status 0.
(cd "$work" && printf 'keys "3"\nkeys "x"\nkeys "4"\n' | "$replay" --system-config "$work/config" >"$work/out" 2>&5)
status=$?
if [ $status -eq 0 ] && grep -qx "exit 0" "$work/out"; then
  echo "PASS: the replay driver through the file report"
else
  echo "FAIL: the replay driver gave $status:"; cat "$work/out"; failures=1
fi
exit $failures
