#pragma once
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "lesson_measuring/measuring_results.h"
#include "lesson_reading/reading_score.h"

// The results file as a Dutch spreadsheet reads it: UTF-8, semicolons between fields,
// decimal commas, CR LF line ends, one table for both lessons (a lesson leaves the other
// lesson's columns empty). A field holding a comma or a tab is quoted too, so a spreadsheet
// that also splits at commas and tabs (LibreOffice's first import) keeps every column.

// Who and when a line is about.
struct ResultsStamp {
    std::string dateTime;   // the computer's clock, as IsoDateTime writes it
    std::string utcOffset;  // as UtcOffsetText writes it: the clock change makes the time alone ambiguous
    std::string account;    // the login
    std::string pupil;      // the name the pupil typed; empty when not asked
    std::string computer;
};

// Every line ends so; the page's results store splits on it too.
inline constexpr const char* kCsvLineEnd = "\r\n";
// The file starts so (UTF-8's byte-order mark), for a spreadsheet to read it as UTF-8; the
// page's results store puts it in front of its text too.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// The names of the columns, in order.
const std::vector<std::string>& ResultsColumns();

// Where a column is among ResultsColumns; the name must be one of them.
std::size_t ResultsColumn(const std::string& name);

// The file's first line, with the UTF-8 byte-order mark that makes spreadsheets read UTF-8.
std::string ResultsHeader();

// One line each, ending in CR LF.
std::string ReadingResultsLine(const ResultsStamp& stamp, const ReadingScore& score);
std::string MeasuringResultsLine(const ResultsStamp& stamp, const MeasuringResults& results);

// A field: quoted when it holds a separator (semicolon, comma, tab), a quote, a line end or
// blanks at its edges; a text that starts like a formula gets an apostrophe so no
// spreadsheet runs it.
std::string CsvText(const std::string& text);

// How many characters CsvText put before the text field as the pupil wrote it: 1 for the
// apostrophe before a text that starts like a formula, else 0.
std::size_t FormulaGuardLength(const std::string& field);

// A field as the pupil wrote it, without that apostrophe.
std::string FieldAsWritten(const std::string& field);

// A field as it goes into a line, quoted where it must be, with nothing put in front.
std::string CsvField(const std::string& field);

// CsvText's field put at the end of line, for writers of many lines.
void AppendCsvText(std::string& line, const std::string& text);

// The text with each decimal point a comma, as a Dutch reader writes a number.
std::string WithDecimalComma(std::string text);

// The shortest decimal form that reads back as the same float, with a decimal comma, as a
// field (so quoted when it has a comma).
std::string CsvNumber(float value);

// Local date and time to the second, in the ISO 8601 form spreadsheets take for a date and
// time: 2026-09-01 10:00:00.
std::string IsoDateTime(const std::tm& time);
// The computer's clock now, as IsoDateTime writes it.
std::string IsoDateTimeNow();

// The offset from UTC: UTC+02:00, UTC-03:30.
std::string UtcOffsetText(long secondsEastOfUtc);
