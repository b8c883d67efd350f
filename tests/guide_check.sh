#!/usr/bin/env bash
# The teachers' guide, followed as a teacher would follow it.
#   guide_check.sh no-display PROGRAM GUIDE
#     the program without a display prints the lines the guide explains, and ends with 1;
#   guide_check.sh school-setup PROGRAM GUIDE DOCS REPLAY
#     the guide's block for the whole school runs as written (as root for a teacher's
#     account, below a scratch prefix, its group under a name of its own), --check passes for
#     an ordinary account, three pupils' accounts each take lesson 3 into the class folder
#     (through the replay driver, with the block's settings), and the teacher's --overzicht
#     shows all three by name. Skipped (77) unless root.
set -uo pipefail

mode=$1
program=$(realpath "$2")
guide=$(realpath "$3")
work=$(mktemp -d)
accounts=()
group=""
cleanup() {
  for account in "${accounts[@]}"; do userdel "$account" 2>/dev/null; done
  if [ -n "$group" ]; then groupdel "$group" 2>/dev/null; fi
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
replay=$(realpath "$5")
if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null ||
  ! command -v groupadd >/dev/null; then
  echo "skipped: the school's setup needs root, useradd, groupadd and runuser"
  exit 77
fi

# The block: the indented lines from its first comment on, without their indent.
awk '/^    # De schroefmaat voor de hele school/ { on = 1 } on && !/^    / { exit } on { print substr($0, 5) }' \
  "$guide" >"$work/block.txt"
if [ ! -s "$work/block.txt" ]; then
  fail "the guide has no block for the whole school"
  exit 1
fi

# The system's folders move below the prefix, and the teachers' group gets a name of its
# own (removed afterwards, so that no other group is touched); the installed package is its
# two examples and the program.
root="$work/root"
chmod 755 "$work"
teachers="smleraren$$"
sed -e "s#/etc/xdg/#$root/etc/xdg/#g" -e "s#/srv/#$root/srv/#g" -e "s#/usr/share/doc/#$root/usr/share/doc/#g" \
  -e "s#\bleraren\b#$teachers#g" "$work/block.txt" >"$work/block.sh"
mkdir -p "$root/usr/share/doc/schroefmaat" "$root/usr/bin" "$work/bin"
cp "$docs/schroefmaat.conf" "$docs/meetschr.ves" "$root/usr/share/doc/schroefmaat/"
install -m 755 "$program" "$root/usr/bin/schroefmaat"
install -m 755 "$replay" "$work/bin/schroefmaat-replay"
# Root needs no sudo; where it is not installed it only runs the command.
if ! command -v sudo >/dev/null; then
  printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
  chmod 755 "$work/bin/sudo"
fi
path="$root/usr/bin:$work/bin:/usr/sbin:/usr/bin:/sbin:/bin"

# shellcheck source=tests/add_account.sh
. "$(dirname "$(realpath "$0")")/add_account.sh"
# Each named for the cleanup only once it is made, so that it never removes another's.
make_account() {
  add_account "$1" --no-create-home --home-dir "$work/$1" --shell /bin/sh || exit 1
  accounts+=("$1")
  mkdir -p "$work/$1"
  chown "$1" "$work/$1"
}
teacher="smleraar$$"
make_account "$teacher"

# As the teacher's terminal has it: sudo for what needs rights, USER and HOME the teacher's.
group=$teachers
printf 'MOTOR\n' | env -i HOME="$work/$teacher" USER="$teacher" PATH="$path" XDG_CONFIG_DIRS="$root/etc/xdg" \
  bash -e "$work/block.sh" >"$work/teacher.out" 2>&1
status=$?
if [ $status -eq 0 ] && tail -n 1 "$work/teacher.out" | grep -qx "In orde: les 3 kan beginnen."; then
  pass "the block runs as written and ends with a passing --check"
else
  fail "the block ended with $status:"
  cat "$work/teacher.out"
fi
if id -nG "$teacher" | grep -qw "$teachers"; then pass "the teacher is in the teachers' group"; else
  fail "the teacher is not in the teachers' group"
fi
folder="$root/srv/techniek/klas-2b"
if [ "$(stat -c '%a %G' "$folder")" = "3773 $teachers" ]; then pass "the class folder is 3773, the group's"; else
  fail "the class folder is $(stat -c '%a %G' "$folder")"
fi

pupils=("smleerling$$" "smleerlinga$$" "smleerlingb$$")
names=("Zoë Bakker" "Daniël Çelik" "İlknur Şahin")
for pupil in "${pupils[@]}"; do make_account "$pupil"; done
pupil=${pupils[0]}
as_pupil() {
  runuser -u "$pupil" -- env -i HOME="$work/$pupil" PATH="$path" XDG_CONFIG_DIRS="$root/etc/xdg" "$@"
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
check_as_pupil "a pupil's --check" "In orde: les 3 kan beginnen." \
  "Leraarscode: eigen code (uit $conf, regel [0-9]*; vastgezet door de school)" "  Daar kan geschreven worden." \
  "Naam van de leerling vragen: ja (uit $conf, regel [0-9]*; vastgezet door de school)"

for denied in "-w $conf" "-w $root/srv/techniek/meetschr.ves" "-r $folder"; do
  # shellcheck disable=SC2086 # the test and its file are two words
  if as_pupil test $denied; then fail "a pupil may test $denied"; else pass "a pupil may not test $denied"; fi
done

# A pupil's own settings file changes nothing the school fixed, and stops nothing.
as_pupil sh -c 'mkdir -p ~/.config/schroefmaat && printf "leraarscode = AAAAA\nresultaten = uit\n" >~/.config/schroefmaat/schroefmaat.conf'
check_as_pupil "with a pupil's own file, --check" "In orde: les 3 kan beginnen." \
  "Resultaten: elke account een eigen bestand in de map $folder/ (uit $conf, regel [0-9]*; vastgezet door de school)" \
  "Genegeerd, want vastgezet door de school: \"leraarscode\" in $work/$pupil/.config/schroefmaat/schroefmaat.conf, regel 1"

# Each pupil takes lesson 3 under a name of their own, to its output menu, where the line is
# written into the class folder.
for k in 0 1 2; do
  pupil=${pupils[$k]}
  cat >"$work/$pupil/les3.replay" <<REPLAY
keys "3"
expect 12 5 "Naam : "
keys "${names[$k]}" RETURN
keys UP*5 SPACE UP*5 SPACE UP*5 SPACE
keys UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE
keys UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE UP SPACE SPACE
expect 19 8 "Uw keuze ?"
REPLAY
  # The driver reads the school's file from the block's folder, writes only where it is told
  # (the class folder the block's settings name) and signs with the pupil's own account.
  if as_pupil sh -c "cd ~ && schroefmaat-replay --system-config '$root/etc/xdg' --results '$folder/' --real-names les3.replay" \
    >"$work/replay.out" 2>&1; then
    pass "${names[$k]} took lesson 3"
  else
    fail "${names[$k]}'s lesson 3:"
    cat "$work/replay.out"
  fi
done

# The teacher, logged in afresh (so in the group), makes the overview of the class folder.
runuser -u "$teacher" -- env -i HOME="$work/$teacher" PATH="$path" XDG_CONFIG_DIRS="$root/etc/xdg" \
  sh -c 'cd ~ && schroefmaat --overzicht' >"$work/overview.out" 2>&1
status=$?
if [ $status -eq 0 ] && grep -q "^Klasoverzicht (3 resultaten): " "$work/overview.out"; then
  pass "the teacher's --overzicht counts the three lessons"
else
  fail "the teacher's --overzicht (status $status):"
  cat "$work/overview.out"
fi
for k in 0 1 2; do
  if grep -q "<td>${names[$k]} <span class=\"account\">(${pupils[$k]})" "$work/$teacher/klasoverzicht.html" &&
    [ -f "$folder/resultaten-${pupils[$k]}@$(hostname).csv" ]; then
    pass "the overview shows ${names[$k]}, from the pupil's own file"
  else
    fail "the overview lacks ${names[$k]}, or ${pupils[$k]} has no file of their own"
  fi
done
if grep -q "<h1>Klasoverzicht schroefmaat: klas-2b</h1>" "$work/$teacher/klasoverzicht.html"; then
  pass "the overview is named after the class folder"
else
  fail "the overview's title does not name the class folder"
fi
exit $failures
