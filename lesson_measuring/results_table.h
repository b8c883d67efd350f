#pragma once
#include "display/display.h"
#include "lesson_measuring/measuring_results.h"

// ResultsTable: both series side by side on the text screen with a verdict per measure,
// the errors and the mark; returns after the space bar.
void ShowResultsTable(Display& display, const MeasuringResults& results);
