/*
 * Writes the results table's header and lines, and holds the rules for quoting and number forms.
 * ResultsColumns sets the column order, but the two line writers put their fields down by
 * position, so a change to one needs the same change in the others. Both begin with lineStart and
 * fill the other lesson's columns through emptyFields. Free text goes through CsvText, which adds
 * the formula guard, while numbers go through CsvField without it, so a negative number stays a
 * number.
 */
#include "results/results_csv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "results/shortest_decimal.h"

namespace {

constexpr char kSeparator = ';';

// A separator, a quote or a line end: the field must be quoted.
bool needsQuotes(char ch) { return ch == ';' || ch == ',' || ch == '\t' || ch == '"' || ch == '\r' || ch == '\n'; }

}  // namespace

std::string CsvField(const std::string& field) {
    const bool quoted = std::any_of(field.begin(), field.end(), needsQuotes) ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) return field;
    std::string out = "\"";
    for (char ch : field) {
        // A quote inside is doubled, so 3" becomes "3""" with the quotes around it.
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + '"';
}

namespace {

const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::TooLarge: return "te groot";
    case Verdict::TooSmall: return "te klein";
    case Verdict::Right: break;
    }
    return "goed";
}

// The fields every line starts with, up to and including the lesson.
std::string lineStart(const ResultsStamp& stamp, int lesson) {
    std::string start;
    // Each of these texts brings its own separator, but the lesson after them does not, so
    // whatever follows lineStart must begin with one.
    for (const std::string* text : {&stamp.dateTime, &stamp.utcOffset, &stamp.account, &stamp.pupil, &stamp.computer})
        start += CsvText(*text) + kSeparator;
    return start + std::to_string(lesson);
}

// Each separator opens one empty field, so this belongs directly after a field: lesson 3 with
// emptyFields(3) gives 3;;; and the next field still adds its own separator.
std::string emptyFields(int count) { return std::string(static_cast<std::size_t>(count), kSeparator); }

}  // namespace

const std::vector<std::string>& ResultsColumns() {
    // Built once, at the first call, so the reference handed out stays valid and the names stay in
    // place.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names = {"Datum en tijd", "Tijdzone",    "Account",     "Leerling",   "Computer",
                                          "Les",           "DEEL 1 goed", "DEEL 2 goed", "DEEL 3 goed"};
        for (const char* name : {"Referentie ", "Invoer ", "Oordeel "}) {
            for (int k = 1; k <= kMeasureCount; ++k) names.push_back(name + std::to_string(k));
        }
        names.insert(names.end(), {"Fouten", "Cijfer"});
        return names;
    }();
    return columns;
}

std::size_t ResultsColumn(const std::string& name) {
    const auto& columns = ResultsColumns();
    // An unknown name gives columns.size(), one past the last valid index.
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
}

std::string ResultsHeader() {
    std::string header(kCsvByteOrderMark);
    // The header is longer than the byte-order mark once a name is in it, so only the first name
    // goes without a separator. The names need no quoting, as none holds a character that asks for
    // it.
    for (const std::string& name : ResultsColumns())
        header += (header.size() > kCsvByteOrderMark.size() ? ";" : "") + name;
    return header + kCsvLineEnd;
}

std::string ReadingResultsLine(const ResultsStamp& stamp, const ReadingScore& score) {
    // The mark as the results page shows it, to one decimal.
    char mark[32];
    std::snprintf(mark, sizeof mark, "%.1f", static_cast<double>(score.Mark));
    // The empty fields cover the reference, entry and verdict columns of each measure, plus one
    // for "Fouten"; the mark then lands under "Cijfer".
    return lineStart(stamp, 2) + kSeparator + CsvNumber(score.RulerGood) + kSeparator + CsvNumber(score.DrumGood) +
           kSeparator + CsvNumber(score.SettingGood) + emptyFields(3 * kMeasureCount + 1) + kSeparator +
           CsvField(WithDecimalComma(mark)) + kCsvLineEnd;
}

std::string MeasuringResultsLine(const ResultsStamp& stamp, const MeasuringResults& results) {
    // Skips the three DEEL columns. The loops below must each add kMeasureCount fields, or every
    // later value shifts to another column.
    std::string line = lineStart(stamp, 3) + emptyFields(3);
    for (float size : results.ReferenceSizes) line += kSeparator + CsvNumber(size);
    // The keypad's point is the decimal point; as a comma the spreadsheet reads the number.
    for (const std::string& entry : results.EntryTexts) line += kSeparator + CsvText(WithDecimalComma(entry));
    for (Verdict verdict : results.Verdicts) line += kSeparator + std::string(verdictText(verdict));
    return line + kSeparator + CsvNumber(results.ErrorCount) + kSeparator + CsvNumber(MeasuringMark(results)) +
           kCsvLineEnd;
}

void AppendCsvText(std::string& line, const std::string& text) {
    const bool formulaStart = !text.empty() && std::strchr("=+-@\t\r", text.front()) != nullptr;
    bool quoted = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    for (std::size_t i = 0; i < text.size() && !quoted; ++i) quoted = needsQuotes(text[i]);
    if (!formulaStart && !quoted) {
        line += text;
        return;
    }
    // The apostrophe goes in before quoting, so it ends up inside the quotes: =1;2 becomes
    // "'=1;2".
    line += CsvField(formulaStart ? "'" + text : text);
}

// Expects the field with its CSV quotes already taken off: '-1,5 gives 1, while a lone apostrophe
// gives 0.
std::size_t FormulaGuardLength(const std::string& field) {
    return field.size() > 1 && field[0] == '\'' && std::strchr("=+-@", field[1]) != nullptr ? 1 : 0;
}

std::string FieldAsWritten(const std::string& field) { return field.substr(FormulaGuardLength(field)); }

std::string CsvText(const std::string& text) {
    std::string field;
    AppendCsvText(field, text);
    return field;
}

std::string WithDecimalComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string CsvNumber(float value) { return CsvField(WithDecimalComma(ShortestDecimal(value))); }

std::string IsoDateTime(const std::tm& time) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &time);
    return text;
}

std::string IsoDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IsoDateTime(local);
}

std::string UtcOffsetText(long secondsEastOfUtc) {
    // The sign is taken off first, so that quotient and remainder are both positive: -12600
    // seconds give 210 minutes, so 3 and 30, and the sign returns in the text.
    const long minutes = (secondsEastOfUtc < 0 ? -secondsEastOfUtc : secondsEastOfUtc) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", secondsEastOfUtc < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}
