#!/usr/bin/env bash
# The workbook --overzicht writes (klasoverzicht.xlsx), opened by LibreOffice Calc in a Dutch
# and an English locale (sheet_checks.sh). Skipped where soffice is missing (77).
# Usage: sheet_import.sh PROGRAM RESULTS.csv ...   (each one pupil's file in a class folder)
set -uo pipefail
command -v soffice >/dev/null || { echo "SKIP: no soffice"; exit 77; }
program=$(realpath "$1")
shift
work=$(mktemp -d)
trap "rm -rf \"$work\"" EXIT
mkdir -p "$work/klas-2b" "$work/home"
n=0
lines=0
for file in "$@"; do
  n=$((n + 1))
  # The lines as this account's own: a class folder counts a file's lines as its owner's only.
  awk -v account="$(id -un)" 'BEGIN { FS = OFS = ";" } NR > 1 { $3 = account } { print }' "$file" \
    >"$work/klas-2b/leerling$n.csv"
  lines=$((lines + $(wc -l <"$file") - 1))
done
(cd "$work" && env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS="$work/home" \
  "$program" --overzicht klas-2b/ >/dev/null)
if ! test -s "$work/klasoverzicht.xlsx"; then
  echo "FAIL: --overzicht wrote klasoverzicht.xlsx"
  exit 1
fi
echo "PASS: --overzicht wrote klasoverzicht.xlsx"
bash "$(dirname "$(realpath "$0")")/sheet_checks.sh" "$work/klasoverzicht.xlsx" "$lines" "Klasoverzicht schroefmaat: klas-2b"
