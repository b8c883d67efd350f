#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (a free display chosen by Xvfb), with
# SDL on X11 and without sound, and ends the server afterwards. -noreset: without it the
# server resets when one window closes, and the next to open in that moment finds no display.
# Usage: with_xvfb.sh COMMAND [ARGS...]
set -uo pipefail

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 display_number <"$work/displayfd"; then
  echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
DISPLAY=":$display_number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
