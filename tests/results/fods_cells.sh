# shellcheck shell=bash
# Sourced by the spreadsheet tests. cells FODS [TABLE]: the cells of each row of a flat
# OpenDocument spreadsheet as TYPE=VALUE (empty cells as "-"), one row a line, trailing empty
# cells left off; only the rows of the sheet named TABLE when one is named.
cells() {
  grep -o '<table:table [^>]*>\|<table:table-row\|<table:table-cell[^>]*>\|<table:table-cell[^>]*/>' "$1" |
    awk -v wanted="${2-}" '
    function flush() { if (row != "" && (wanted == "" || table == wanted)) { sub(/( -)+$/, "", row); print substr(row, 2) } row = "" }
    /^<table:table / { flush(); table = ""; if (match($0, /table:name="[^"]*"/)) table = substr($0, RSTART + 12, RLENGTH - 13); next }
    /^<table:table-row/ { flush(); row = " "; next }
    {
      n = 1
      if (match($0, /number-columns-repeated="[0-9]+"/)) n = substr($0, RSTART + 25, RLENGTH - 26) + 0
      type = "-"; value = ""
      if (match($0, /office:value-type="[a-z]+"/)) type = substr($0, RSTART + 19, RLENGTH - 20)
      if (match($0, /office:(date-)?value="[^"]*"/)) { value = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", value); sub(/"$/, "", value) }
      cell = type (value == "" ? "" : "=" value)
      if (n > 100) n = 1
      for (i = 0; i < n; i++) row = row " " cell
    }
    END { flush() }'
}

# wrong_types: reads the cells of results lines (as cells prints them, the header left off)
# and prints each cell of the wrong type: column 1 a date, 2-5 text (or empty), 6 a number,
# 7-29 and 40-41 numbers (or empty), 30-39 verdicts as text; never a column past the 41st.
wrong_types() {
  awk '{
    if (NF > 41) { print "line " NR + 1 ": " NF " columns"; next }
    for (i = 1; i <= NF; i++) {
      split($i, part, "="); t = part[1]
      ok = (i == 1) ? t == "date" : (i <= 5 || (i >= 30 && i <= 39)) ? (t == "string" || t == "-") : (t == "float" || t == "-")
      if (i == 6 && t != "float") ok = 0
      if (!ok) print "line " NR + 1 " column " i ": " $i
    }}'
}
