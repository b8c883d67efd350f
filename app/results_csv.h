#pragma once
#include <ctime>
#include <string>

#include "lesson_measuring/measuring_results.h"
#include "lesson_reading/reading_score.h"

// The results file as a Dutch spreadsheet reads it: UTF-8, semicolons between fields,
// decimal commas, CR LF line ends, one table for both lessons (a lesson leaves the other
// lesson's columns empty).

// Every line ends so; the page's results store splits on it too.
inline constexpr const char* kCsvLineEnd = "\r\n";

// The file's first line, with the UTF-8 byte-order mark that makes spreadsheets read UTF-8.
std::string ResultsHeader();

// One line each, ending in CR LF.
std::string ReadingResultsLine(const std::string& dateTime, const std::string& computer, const ReadingScore& score);
std::string MeasuringResultsLine(const std::string& dateTime, const std::string& computer,
                                 const MeasuringResults& results);

// A text field: quoted when it holds a semicolon, a quote, a line end or blanks at its
// edges; one that starts like a formula gets an apostrophe so no spreadsheet runs it.
std::string CsvText(const std::string& text);

// The shortest decimal form that reads back as the same float, with a decimal comma.
std::string CsvNumber(float value);

// ISO 8601 local date and time to the second: 2026-09-01T10:00:00.
std::string IsoDateTime(const std::tm& time);
