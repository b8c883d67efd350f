#!/usr/bin/env bash
# The teachers' guide, followed as a teacher would follow it.
#   guide_check.sh no-display PROGRAM GUIDE
#     the program without a display prints the lines the guide explains, and ends with 1;
#   guide_check.sh school-setup PROGRAM GUIDE DOCS
#     the guide's block for the whole school runs as written (as root, below a scratch
#     prefix), and then --check passes for an ordinary account. Skipped (77) unless root.
set -uo pipefail

mode=$1
program=$(realpath "$2")
guide=$(realpath "$3")
work=$(mktemp -d)
pupil=""
cleanup() {
  if [ -n "$pupil" ]; then userdel "$pupil" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
pass() { echo "PASS: $1"; }
fail() {
  echo "FAIL: $1"
  failures=1
}

if [ "$mode" = no-display ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME="$work" XDG_CONFIG_DIRS="$work" \
    "$program" </dev/null >/dev/null 2>"$work/err"
  status=$?
  if [ $status -eq 1 ]; then pass "status 1 without a display"; else fail "status $status without a display"; fi
  # The page's sentences are the lines before the program's own reason.
  sed -n '/^Attentie/,/^schroefmaat: /p' "$work/err" | sed '$d' >"$work/page"
  [ -s "$work/page" ] || fail "no page on standard error: $(cat "$work/err")"
  while IFS= read -r line; do
    if grep -qxF "    $line" "$guide"; then pass "the guide shows: $line"; else fail "the guide lacks: $line"; fi
  done <"$work/page"
  exit $failures
fi

docs=$(realpath "$4")
if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null; then
  echo "skipped: the school's setup needs root, useradd and runuser"
  exit 77
fi

# The block: the indented lines from its first comment on, without their indent.
awk '/^    # De schroefmaat voor de hele school$/ { on = 1 } on && !/^    / { exit } on { print substr($0, 5) }' \
  "$guide" >"$work/block.txt"
if [ ! -s "$work/block.txt" ]; then
  fail "the guide has no block for the whole school"
  exit 1
fi

# The system's folders move below the prefix; the installed package is its two examples and
# the program.
root="$work/root"
chmod 755 "$work"
sed -e "s#/etc/xdg/#$root/etc/xdg/#g" -e "s#/srv/#$root/srv/#g" -e "s#/usr/share/doc/#$root/usr/share/doc/#g" \
  "$work/block.txt" >"$work/block.sh"
mkdir -p "$root/usr/share/doc/schroefmaat" "$root/usr/bin" "$work/teacher" "$work/bin"
cp "$docs/schroefmaat.conf" "$docs/meetschr.ves" "$root/usr/share/doc/schroefmaat/"
install -m 755 "$program" "$root/usr/bin/schroefmaat"
# Root needs no sudo; where it is not installed it only runs the command.
if ! command -v sudo >/dev/null; then
  printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
  chmod 755 "$work/bin/sudo"
fi
path="$root/usr/bin:$work/bin:/usr/sbin:/usr/bin:/sbin:/bin"

printf 'MOTOR\n' | env -i HOME="$work/teacher" PATH="$path" XDG_CONFIG_DIRS="$root/etc/xdg" \
  bash -e "$work/block.sh" >"$work/teacher.out" 2>&1
status=$?
if [ $status -eq 0 ] && tail -n 1 "$work/teacher.out" | grep -qx "In orde: les 3 kan beginnen."; then
  pass "the block runs as written and ends with a passing --check"
else
  fail "the block ended with $status:"
  cat "$work/teacher.out"
fi

# shellcheck source=tests/add_account.sh
. "$(dirname "$(realpath "$0")")/add_account.sh"
# Named for the cleanup only once it is made, so that it never removes another's account.
add_account "smleerling$$" --no-create-home --home-dir "$work/pupil" --shell /bin/sh || exit 1
pupil="smleerling$$"
mkdir -p "$work/pupil"
chown "$pupil" "$work/pupil"
as_pupil() {
  runuser -u "$pupil" -- env -i HOME="$work/pupil" PATH="$path" XDG_CONFIG_DIRS="$root/etc/xdg" "$@"
}
# A pupil's --check passes and prints every line given (grep patterns, whole lines).
check_as_pupil() {
  local what=$1
  shift
  as_pupil sh -c 'cd ~ && schroefmaat --check' >"$work/pupil.out" 2>&1
  local status=$? line
  for line in "$@"; do
    if [ $status -eq 0 ] && grep -qx "$line" "$work/pupil.out"; then pass "$what: $line"; else
      fail "$what (status $status) lacks: $line"
      cat "$work/pupil.out"
    fi
  done
}

conf="$root/etc/xdg/schroefmaat/schroefmaat.conf"
results="$root/srv/techniek/resultaten.csv"
check_as_pupil "a pupil's --check" "In orde: les 3 kan beginnen." \
  "Leraarscode: eigen code (uit $conf, regel [0-9]*; vastgezet door de school)" "  Daar kan geschreven worden."

for denied in "-w $conf" "-w $root/srv/techniek/meetschr.ves" "-r $results"; do
  # shellcheck disable=SC2086 # the test and its file are two words
  if as_pupil test $denied; then fail "a pupil may test $denied"; else pass "a pupil may not test $denied"; fi
done

# A pupil's own settings file changes nothing the school fixed, and stops nothing.
as_pupil sh -c 'mkdir -p ~/.config/schroefmaat && printf "leraarscode = AAAAA\nresultaten = uit\n" >~/.config/schroefmaat/schroefmaat.conf'
check_as_pupil "with a pupil's own file, --check" "In orde: les 3 kan beginnen." \
  "Resultaten: $results (uit $conf, regel [0-9]*; vastgezet door de school)" \
  "Genegeerd, want vastgezet door de school: \"leraarscode\" in $work/pupil/.config/schroefmaat/schroefmaat.conf, regel 1"
exit $failures
