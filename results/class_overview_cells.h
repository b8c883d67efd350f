#pragma once
#include <string>
#include <vector>

#include "results/class_overview.h"

// The class overview's workbook as typed cells, so that the desktop (libxlsxwriter) and the
// page (a script library) write the same file: one sheet of the class summary ("Klas":
// lesson 2's averages, lesson 3's measures) and one of every line ("Alle regels"). Numbers
// are numbers, the date and time a date and time, the rest text (never a formula).
inline constexpr const char* kClassOverviewSheetFile = "klasoverzicht.xlsx";

enum class SheetCellKind { Empty, Number, DateTime, Text };

struct SheetDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct SheetCell {
    SheetCellKind kind = SheetCellKind::Empty;
    double number = 0;
    SheetDateTime when;
    std::string text;    // well-formed UTF-8 without control characters, at most a cell's length
    std::string format;  // the number or date format; empty for the general one
    bool heading = false;
};

struct SheetColumns {
    int first = 0, last = 0;
    double width = 0;  // in characters
};

struct SheetCells {
    std::string name;
    std::vector<std::vector<SheetCell>> rows;
    std::vector<SheetColumns> widths;
    int frozenRows = 0;
};

// title names the class; made is when it was made, as IsoDateTime writes it.
std::vector<SheetCells> ClassOverviewCells(const ClassOverview& overview, const std::string& title,
                                           const std::string& made);
