#pragma once
#include <string>
#include <vector>

#include "results/class_overview_cells.h"

// A workbook's typed cells as JSON, for the page's script that writes the workbook:
//   [{"name", "widths": [{"first", "last", "width"}], "frozenRows", "rows": [[cell, ...], ...]}, ...]
// where a cell is null (empty) or {"kind": "number" | "dateTime" | "text", "value", "format",
// "heading"}: a number's value a JSON number, a date and time's "YYYY-MM-DDTHH:MM:SS", a
// text's the text.
std::string SheetCellsJson(const std::vector<SheetCells>& sheets);
