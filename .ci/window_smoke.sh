#!/usr/bin/env bash
# The real window on a virtual X server: it opens full-screen with the menu letterboxed 4:3,
# F11 and Alt+Enter toggle full-screen, keys that are no choice are ignored and "4" ends it
# with status 0; mouse presses on the bars and on no choice's line are ignored, and a press
# on the line of choice 4 ends it too. Without any display it must fail at once with the
# error page's words.
# Usage: window_smoke.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
# Wider than 4:3, so that the picture has bars beside it.
width=1280
height=768
title="De schroefmaat"
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Runs the command until it succeeds, for about five seconds at most.
eventually() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb chooses a free display and writes its number once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 display_number <"$work/displayfd"; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$display_number"

# Where the 640x200 picture lands: the largest 4:3 rectangle, centred.
if [ $((width * 3)) -ge $((height * 4)) ]; then
  picture_h=$height; picture_w=$((height * 4 / 3))
else
  picture_w=$width; picture_h=$((width * 3 / 4))
fi
left=$(((width - picture_w) / 2))
top=$(((height - picture_h) / 2))

# The number of exactly yellow (FFFF55) screen pixels in a rectangle of the picture,
# given in its own pixels: x0 y0 x1 y1, the ends excluded.
yellow_in() {
  local sx=$((left + $1 * picture_w / 640)) sy=$((top + $2 * picture_h / 200))
  local ex=$((left + $3 * picture_w / 640)) ey=$((top + $4 * picture_h / 200))
  convert "$work/shot.png" -crop "$((ex - sx))x$((ey - sy))+$sx+$sy" txt:- | grep -ci '#FFFF55'
}
# Text row 2 (y 8-15) from column 10 holds the yellow title.
title_shown() { import -window root "$work/shot.png" && [ "$(yellow_in 72 8 296 16)" -gt 0 ]; }
window_size() { xdotool getwindowgeometry --shell "$window" | awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w "x" h }'; }
full_screen() { [ "$(window_size)" = "${width}x${height}" ]; }
windowed() { ! full_screen; }
running() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }

# A screen point at the middle of the picture's text cell (row, column).
cell_x() { echo $((left + (($1 - 1) * 8 + 4) * picture_w / 640)); }
cell_y() { echo $((top + (($1 - 1) * 8 + 4) * picture_h / 200)); }

# Starts the program, with nothing from the machine's settings files, and finds its window.
start_program() {
  env -u SCHROEFMAAT_CODE XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" </dev/null >"$work/out" 2>"$work/err" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --name "$title" | head -n1) && [ -n "$window" ]
}

# Waits for the program to end and checks its status; $1 says what ended it.
ends_with_zero() {
  if eventually ended; then
    wait "$program_pid"
    local status=$?
    program_pid=""
    if [ $status -eq 0 ]; then pass "$1 ends the program with status 0"; else fail "$1 gave status $status"; cat "$work/err"; fi
  else
    fail "still running 5 s after $1"
  fi
}

if start_program; then
  pass "the window \"$title\" opened"
else
  fail "no window \"$title\""; cat "$work/err"; exit 1
fi

# Rows 1 and 3 are empty: a picture that is not full-screen or not 4:3 puts the title elsewhere.
if eventually title_shown && [ "$(yellow_in 72 0 296 8)" -eq 0 ] && [ "$(yellow_in 72 16 296 24)" -eq 0 ]; then
  pass "the menu's yellow title is on text row 2 of the full-screen 4:3 picture"
else
  fail "the menu's title is not where text row 2 lands on a full ${width}x${height} screen"
fi

xdotool windowfocus --sync "$window"
xdotool key F11
if eventually windowed && xdotool key alt+Return && eventually full_screen; then
  pass "F11 leaves full-screen and Alt+Enter returns to it"
else
  fail "full-screen toggle: the window is $(window_size)"
fi

xdotool key x space
sleep 1
if running; then
  pass "\"x\" and the space bar are ignored on the menu"
else
  fail "the program ended on a key that is no menu choice"
fi

# On the bar at the height of choice 1's line, and on the empty line below it.
xdotool mousemove $((left / 2)) "$(cell_y 13)" click 1
xdotool mousemove "$(cell_x 10)" "$(cell_y 14)" click 1
sleep 1
if running && title_shown; then
  pass "presses on the bar and beside the choices are ignored on the menu"
else
  fail "a press on the bar or beside the choices left the menu"
fi

xdotool key 4
ends_with_zero '"4"'

if start_program && eventually title_shown; then
  xdotool mousemove "$(cell_x 10)" "$(cell_y 19)" click 1
  ends_with_zero "a press on the line of choice 4"
else
  fail "the window did not open again"
fi

# A name typed with letters beyond ASCII (text input, as a keyboard layout gives it) is kept
# as written: lesson 3 with its name page, ten empty entries to the output menu, where the
# results line is written.
mkdir -p "$work/config/schroefmaat"
printf '24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n' >"$work/meetschr.ves"
printf 'leerlingnaam = ja\nresultaten = %s\nmeetbestand = %s\n' "$work/res.csv" "$work/meetschr.ves" \
  >"$work/config/schroefmaat/schroefmaat.conf"
if start_program && eventually title_shown; then
  xdotool windowfocus --sync "$window"
  xdotool key 3
  xdotool type --delay 50 "Zoë Bakker"
  xdotool key Return
  for _ in 1 2 3; do xdotool key --delay 20 Up Up Up Up Up space; done
  for _ in $(seq 10); do xdotool key --delay 20 Up space space; done
  if eventually grep -q ";Zoë Bakker;" "$work/res.csv"; then
    pass "a name typed with ë is kept as written"
  else
    fail "the typed name is not in the results: $(tail -n 1 "$work/res.csv" 2>/dev/null | cut -d';' -f4)"
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
else
  fail "the window did not open for the name"
fi
rm -rf "$work/config/schroefmaat"

# No display at all: the error page's words and a reason on standard error, status 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$program" </dev/null >"$work/out" 2>"$work/err"
status=$?
if [ $status -eq 1 ] && grep -q "Attentie. Uw computer is niet op CGA ingesteld." "$work/err"; then
  pass "without a display: status 1 and the error page on standard error"
else
  fail "without a display: status $status, standard error:"; cat "$work/err"
fi

if [ $failures -ne 0 ]; then echo "FAIL: window smoke test"; exit 1; fi
echo "PASS: window smoke test"
