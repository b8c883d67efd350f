#!/usr/bin/env bash
# The results file opened by a real spreadsheet: LibreOffice Calc, headless, with the
# separators its import dialog ticks at first (tab, comma and semicolon) and with only the
# semicolon, both in a Dutch locale. Every line must give one column per header name, the
# numbers numbers, the date and time a date. Skipped where soffice is missing (status 77).
# Usage: spreadsheet_import.sh RESULTS.csv ...   (files the program wrote, one header each)
set -uo pipefail
command -v soffice >/dev/null || { echo "SKIP: no soffice"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One table of all the files: the first one's header, every file's lines.
head -n 1 "$1" >"$work/resultaten.csv"
for file in "$@"; do tail -n +2 "$file" >>"$work/resultaten.csv"; done
failures=0
check() {
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failures=1; fi
}
what="the file starts with the UTF-8 byte-order mark" check test "$(head -c 3 "$work/resultaten.csv" | od -An -tx1 | tr -d ' ')" = efbbbf
what="every line ends in CR LF" check test "$(grep -c $'\r$' "$work/resultaten.csv")" -eq "$(wc -l <"$work/resultaten.csv")"

# shellcheck source=tests/results/fods_cells.sh
. "$(dirname "$(realpath "$0")")/fods_cells.sh"

for filter in "9/44/59,34,76,1,,1043" "59,34,76,1,,1043"; do
  rm -f "$work/resultaten.fods"
  (cd "$work" && soffice --headless -env:UserInstallation="file://$work/profile" \
    --infilter="CSV:$filter" --convert-to fods resultaten.csv >/dev/null 2>&1)
  cells "$work/resultaten.fods" >"$work/cells"
  what="[$filter] LibreOffice read the file" check test -s "$work/cells"
  what="[$filter] the header has 41 names" check test "$(head -n 1 "$work/cells" | wc -w)" -eq 41
  bad=$(tail -n +2 "$work/cells" | wrong_types)
  what="[$filter] every line: one column per header name, numbers as numbers, the date a date" check test -z "$bad"
  [ -z "$bad" ] || echo "$bad" | head -n 5
  what="[$filter] a decimal comma reads as its number (24,85; ,5)" check \
    grep -q "float=24.85 .*float=0.5 " "$work/cells"
done
exit $failures
