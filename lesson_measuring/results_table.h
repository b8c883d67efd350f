#pragma once
#include <string>

#include "display/display.h"
#include "lesson_measuring/measuring_results.h"

// A size as the table prints it: "###.##", or "%" and the number when it is wider.
std::string ResultsTableForm(float size);

// Whether a reference size, with its " mm.", ends before the measured sizes' column.
bool FitsReferenceColumn(float size);

// ResultsTable: both series side by side on the text screen with a verdict per measure,
// the errors and the mark; returns after the space bar.
void ShowResultsTable(Display& display, const MeasuringResults& results);
