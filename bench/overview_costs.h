#pragma once
#include <string>

// The class overview against its yardstick, on a school year of results: a file of `lines`
// lines written as the program writes them, 30 pupils, both lessons.
struct OverviewCosts {
    double overviewSeconds;  // schroefmaat --overzicht on the file: read, count, page and combined file written
    double plainCsvSeconds;  // a plain CSV parser reading the same file into rows of fields
};

OverviewCosts MeasureOverviewCosts(int lines);
