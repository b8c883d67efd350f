#!/usr/bin/env bash
# A class folder on a shared drive, written by three real accounts at once, with the umasks
# pupils' machines have (022 and 077): every line arrives whole and once, in each account's
# own file, and each file can be read by the teacher (any account that may read the folder).
# Needs root to make the accounts (removed afterwards); skipped otherwise (status 77).
# Usage: class_folder_accounts.sh REPLAY
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to make accounts"; exit 77; }
command -v useradd >/dev/null && command -v runuser >/dev/null || { echo "SKIP: no useradd or runuser"; exit 77; }
replay=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/add_account.sh
. "$here/../add_account.sh"
work=$(mktemp -d)
accounts=()
cleanup() {
  for account in "${accounts[@]}"; do userdel "$account" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
cp "$replay" "$here/lesson_three_empty.replay" "$work/"
printf '24.85\n9.85\n1\n2\n3\n4\n5\n6\n7\n8\n' >"$work/meetschr.ves"
mkdir -p "$work/config/schroefmaat" "$work/klas" "$work/log"
chmod 1777 "$work/log"
# What the guide tells a school: one folder everybody may write in, sticky so nobody
# removes another's file.
chmod 1777 "$work/klas"
echo "resultaten = $work/klas/" >"$work/config/schroefmaat/schroefmaat.conf"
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
      ./schroefmaat-replay --system-config '$work/config' --time 10:00:\$run lesson_three_empty.replay >/dev/null 2>>'$work/log/$account' || echo \"status \$?\" >>'$work/log/$account'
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
exit $failures
