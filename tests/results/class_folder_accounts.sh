#!/usr/bin/env bash
# A class folder on a shared drive, written by three real accounts at once, with the umasks
# pupils' machines have (022 and 077): every line arrives whole and once, in each account's
# own file, and each file can be read by the teacher (any account that may read the folder).
# Then a pupil who wants another's results: whatever A puts at B's name first (a file open
# to all, a hard link, another header with its -2 file, a sparse file over the overview's
# bound, a symlink, a FIFO, a folder), B's line is kept in B's own file where A cannot read
# it, B is told, and the overview counts nothing of A's as B's. And a teacher whose group is
# not yet in force is told so, with status 1, not shown an empty class.
# Needs root to make the accounts (removed afterwards); skipped otherwise (status 77).
# Usage: class_folder_accounts.sh REPLAY [SCHROEFMAAT]
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to make accounts"; exit 77; }
command -v useradd >/dev/null && command -v runuser >/dev/null || { echo "SKIP: no useradd or runuser"; exit 77; }
replay=$(realpath "$1")
program=${2:+$(realpath "$2")}
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/add_account.sh
. "$here/../add_account.sh"
work=$(mktemp -d)
accounts=()
group=""
cleanup() {
  for account in "${accounts[@]}"; do userdel "$account" 2>/dev/null; done
  [ -z "$group" ] || groupdel "$group" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
cp "$replay" "$here/lesson_three_empty.replay" "$work/"
printf '24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n' >"$work/meetschr.ves"
mkdir -p "$work/config" "$work/klas" "$work/log"
chmod 1777 "$work/log"
# One folder everybody may write in, sticky so nobody removes another's file.
chmod 1777 "$work/klas"
chmod -R a+rX "$work"

runs=12
umasks=(022 077 022)
for n in 0 1 2; do
  account="smtest$$n$n"
  add_account "$account" --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin || exit 1
  accounts+=("$account")
done
pids=()
for n in 0 1 2; do
  account=${accounts[$n]}
  runuser -u "$account" -- sh -c "
    umask ${umasks[$n]}
    cd '$work' || exit 1
    export XDG_CONFIG_HOME='$work/config' XDG_CONFIG_DIRS='$work/config'
    # One lesson after another, as a pupil takes them, each run's virtual clock at its own
    # second; the three accounts at once. (The driver waits for a lock on its virtual clock,
    # so runs of one account at once could give up on each other's lock at once.)
    for run in \$(seq 10 $((runs + 9))); do
      ./schroefmaat-replay --system-config '$work/config' --time 10:00:\$run --results klas/ lesson_three_empty.replay >/dev/null 2>>'$work/log/$account' || echo \"status \$?\" >>'$work/log/$account'
    done" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

failures=0
check() {
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failures=1; fi
}
what="every run ends well, saying nothing on standard error" check test -z "$(cat "$work/log/"* 2>/dev/null)"
cat "$work/log/"* 2>/dev/null | head -n 5
for account in "${accounts[@]}"; do
  file="$work/klas/resultaten-$account@$(hostname).csv"
  what="$account has a file of its own" check test -f "$file"
  what="$account's file is readable by others, whatever its umask" check test "$(stat -c %a "$file")" = 644
  what="$account's file has one header" check test "$(grep -c "Datum en tijd" "$file")" -eq 1
  what="$account's file has every line once" check test \
    "$(tail -n +2 "$file" | sort -u | wc -l)" -eq "$runs" -a "$(tail -n +2 "$file" | wc -l)" -eq "$runs"
  what="$account's lines are whole" check test \
    "$(tail -n +2 "$file" | awk -F';' 'NF != 41 || !/\r$/' | wc -l)" -eq 0
done
what="only the three accounts' files" check test "$(ls "$work/klas" | wc -l)" -eq 3

# The class folder as the guide sets it up: the teachers' group reads, everyone writes, and
# nobody removes another's file (3773).
group="smtest$$g"
groupadd "$group" || exit 1
a="smtest$$a" b="smtest$$b" teacher="smtest$$t"
for account in "$a" "$b" "$teacher"; do
  add_account "$account" --no-create-home --home-dir "$work/home/$account" --shell /usr/sbin/nologin || exit 1
  accounts+=("$account")
  mkdir -p "$work/home/$account"
  chown "$account" "$work/home/$account"
done
host=$(hostname)
as() {
  local account=$1
  shift
  runuser -u "$account" -- env HOME="$work/home/$account" XDG_CONFIG_HOME="$work/config" \
    XDG_CONFIG_DIRS="$work/config" "$@"
}
lesson() {  # ACCOUNT FOLDER: one lesson 3 into the class folder, the account's own file beside
  (cd "$work" && as "$1" ./schroefmaat-replay --system-config "$work/config" --results "$2/" \
    --own-results "$work/home/$1/.local/share/schroefmaat/resultaten.csv" lesson_three_empty.replay)
}
# A line as B's program would write it, forged by A: B's account, full marks.
forged=$(tail -n 1 "$work/klas/resultaten-${accounts[0]}@$host.csv" | sed "s/;replay;/;$b;/; s/;replay;/;$host;/")
make_at_b() {  # CASE AT: what A puts at B's name (AT) before B's first lesson
  local at=$2 header
  header=$(head -n 1 "$work/klas/resultaten-${accounts[0]}@$host.csv")
  case $1 in
  open) as "$a" sh -c "umask 0; printf '%s\n%s\n' '$header' '$forged' >'$at'; chmod 666 '$at'" ;;
  hardlink)
    lesson "$a" "$(dirname "$at")" >/dev/null 2>&1
    as "$a" sh -c "printf '%s\n' '$forged' >>'$(dirname "$at")/resultaten-$a@$host.csv'"
    as "$a" ln "$(dirname "$at")/resultaten-$a@$host.csv" "$at" ;;
  header)
    as "$a" sh -c "printf 'Naam;Klas\r\n' >'$at'; printf '%s\n%s\n' '$header' '$forged' >'${at%.csv}-2.csv'; chmod 644 '$at' '${at%.csv}-2.csv'" ;;
  sparse) as "$a" sh -c "printf '%s\n%s\n' '$header' '$forged' >'$at'; truncate -s 65M '$at'; chmod 644 '$at'" ;;
  symlink)
    as "$a" sh -c "printf '%s\n%s\n' '$header' '$forged' >'$work/home/$a/lijst.csv'"
    as "$a" ln -s "$work/home/$a/lijst.csv" "$at" ;;
  fifo) as "$a" mkfifo -m 666 "$at" ;;
  folder) as "$a" mkdir -m 777 "$at" ;;
  esac
}
own="$work/home/$b/.local/share/schroefmaat/resultaten.csv"
for case in open hardlink header sparse symlink fifo folder; do
  klas="$work/klas-$case"
  mkdir "$klas"
  chgrp "$group" "$klas"
  chmod 3773 "$klas"
  make_at_b "$case" "$klas/resultaten-$b@$host.csv"
  rm -f "$own"
  lesson "$b" "$klas" >"$work/log/$case.out" 2>"$work/log/$case.err"
  what="$case: B is told on standard error, and where the line went" check \
    grep -q "Resultaat NIET bewaard in $klas/resultaten-$b@$host.csv: .*; wel in $own\.$" "$work/log/$case.err"
  case $case in open | hardlink | header | sparse)
    what="$case: the reason is that the file is another's" check grep -q ": het bestand is van een ander; " \
      "$work/log/$case.err" ;;
  esac
  what="$case: the screen tells B where the code is asked" check \
    grep -q "^ Resultaat NIET bewaard: .*\. Wel in eigen map\. *$" "$work/log/$case.out"
  what="$case: B's own file keeps B's line" check test "$(grep -c '^2000-01-01' "$own" 2>/dev/null)" = 1
  what="$case: A cannot read it" check test -z "$(as "$a" cat "$own" 2>/dev/null)"
  if [ -n "$program" ]; then
    (cd "$work/log" && "$program" --overzicht "$klas" >"$case.overview" 2>"$case.overview-err")
    what="$case: the overview counts nothing as B's" check \
      test "$(awk -F';' -v b="$b" '$3 == b' "$work/log/klasoverzicht.csv" | wc -l)" -eq 0
    case $case in open | hardlink | header | sparse)
      what="$case: the overview names the file at B's name" check \
        grep -q "klas-$case/resultaten-$b@$host\(-2\)\?.csv: .*het bestand telt niet mee" "$work/log/$case.overview-err" ;;
    esac
  fi
done
grep -h "" "$work/log/"*.err 2>/dev/null | head -n 20

# A teacher added to the group, but not logged in again since: told so, with status 1.
if [ -n "$program" ]; then
  gpasswd -a "$teacher" "$group" >/dev/null
  mkdir -p "$work/home/$teacher/out"
  chown "$teacher" "$work/home/$teacher/out"
  (cd "$work/home/$teacher/out" && setpriv --reuid="$teacher" --regid="$(id -g "$teacher")" --clear-groups \
    env HOME="$work/home/$teacher" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    "$program" --overzicht "$work/klas-open" >/dev/null 2>"$work/log/teacher.err")
  status=$?
  what="a teacher whose group is not in force gets status 1 (got $status)" check test "$status" -eq 1
  what="and is told to log in again" check grep -q "log opnieuw in nadat u aan de groep bent toegevoegd" \
    "$work/log/teacher.err"
  cat "$work/log/teacher.err"
fi
exit $failures
