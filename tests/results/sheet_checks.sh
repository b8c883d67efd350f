#!/usr/bin/env bash
# The overview's workbook (klasoverzicht.xlsx) opened by a real spreadsheet: LibreOffice Calc,
# headless, once in a Dutch and once in an English locale (its own profile and environment
# each). In both, every number must be a number and the date and time a date, and the
# numbers must show with the locale's decimal sign. The workbook is the overview of the
# results of tests/scenarios' reading_results_code, measuring_lesson and pupil_name_letters.
# Used by sheet_import.sh (the desktop's) and web/tests/sheet.test.mjs (the page's). Skipped
# where soffice is missing (77).
# Usage: sheet_checks.sh WORKBOOK LINES TITLE   (LINES results lines; TITLE the summary's title)
set -uo pipefail
command -v soffice >/dev/null || { echo "SKIP: no soffice"; exit 77; }
workbook=$1
lines=$2
title=$3
work=$(mktemp -d)
trap "rm -rf \"$work\"" EXIT
mkdir -p "$work/home"
cp "$workbook" "$work/klasoverzicht.xlsx"
failures=0
check() {
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failures=1; fi
}
# shellcheck source=tests/results/fods_cells.sh
. "$(dirname "$(realpath "$0")")/fods_cells.sh"

for locale in nl_NL en_US; do
  profile="$work/profile-$locale"
  mkdir -p "$profile/user" "$work/$locale"
  cat >"$profile/user/registrymodifications.xcu" <<XCU
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>${locale/_/-}</value></prop></item>
</oor:items>
XCU
  # office FILTER: the workbook converted into the locale's folder.
  office() {
    env -i PATH="$PATH" HOME="$work/home" LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" \
      soffice --headless -env:UserInstallation="file://$profile" --convert-to "$1" --outdir "$work/$locale" \
      "$work/klasoverzicht.xlsx" >/dev/null 2>&1
  }
  office fods
  fods="$work/$locale/klasoverzicht.fods"
  what="[$locale] LibreOffice read the workbook" check test -s "$fods"
  cells "$fods" "Alle regels" >"$work/$locale/lines"
  what="[$locale] the sheet of all lines has the 41 names and one row a line" check \
    test "$(head -n 1 "$work/$locale/lines" | wc -w)" -eq 41 -a "$(grep -c . "$work/$locale/lines")" -eq $((lines + 1))
  bad=$(tail -n +2 "$work/$locale/lines" | grep . | wrong_types)
  what="[$locale] numbers as numbers, the date and time as a date and time" check test -z "$bad"
  [ -z "$bad" ] || echo "$bad" | head -n 5
  what="[$locale] a line's date and time is the one it was written with" check \
    grep -q "^ date=2000-01-01T10:00:05 " "$work/$locale/lines"
  what="[$locale] a reference and an entry with a decimal comma are their numbers" check \
    grep -q "float=24.85 .*float=0.5 " "$work/$locale/lines"
  cells "$fods" Klas >"$work/$locale/summary"
  what="[$locale] the summary says when, as a date and time" check grep -qx " string date=[0-9T:-]*" "$work/$locale/summary"
  what="[$locale] the summary's last ten rows are the measures, numbers all" check \
    awk '$1 != "float=" NR || $2 !~ /^float=/ { bad = 1 } END { exit bad || NR != 10 }' \
    <(grep . "$work/$locale/summary" | tail -n 10)
  what="[$locale] the title names the class" check grep -q ">$title<" "$fods"
  what="[$locale] a name keeps its letters" check grep -q "Zoë Bakker" "$fods"
  # Saved as shown, the numbers take the locale's decimal sign: proof that they are numbers
  # and that the locale was in force.
  office 'csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true,false,false,2'
  shown="$work/$locale/klasoverzicht-Alle regels.csv"
  sign=$([ "$locale" = nl_NL ] && echo , || echo .)
  what="[$locale] 24.85 shows as 24${sign}85" check grep -q ";24${sign}85;" "$shown"
done
exit $failures
