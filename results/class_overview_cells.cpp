/*
 * Turns a finished ClassOverview into two sheets of typed cells and leaves writing the workbook to
 * the caller. ClassOverviewCells puts the summary first and the sheet of lines second. Both build
 * their filled cells through text, number and dateTime, so cleaning and formats are settled in one
 * place; for the lines, field picks the kind of cell from the column and then from what the value
 * parses as. The lesson 2 averages arrive already divided, whereas the mean deviation per measure
 * is worked out here.
 */
#include "results/class_overview_cells.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "display/backend/utf8_text.h"
#include "results/results_csv.h"

namespace {

// A cell holds at most this many characters.
constexpr std::size_t kMaxCellCharacters = 32767;

// In a spreadsheet format mm means minutes after hh and months elsewhere, so both can stand in one
// string.
constexpr const char* kDateTimeFormat = "yyyy-mm-dd hh:mm:ss";

// Well-formed UTF-8 without control characters, as the workbook's XML must be: the fields
// come from pupils' machines.
std::string cellText(const std::string& field) {
    const std::string text = FieldAsWritten(field);
    std::string clean;
    std::size_t count = 0;
    // NextCharacter moves at past the character it reads, which ends the loop for short text;
    // count ends it for long text. Counting characters rather than bytes keeps a cut from falling
    // inside a UTF-8 sequence.
    for (std::size_t at = 0; at < text.size() && count < kMaxCellCharacters; ++count) {
        const char32_t ch = NextCharacter(text, at);
        // A tab stays; a line break or other character below 0x20 becomes one replacement
        // character, so the length in characters is unchanged.
        AppendUtf8(clean, ch < 0x20 && ch != '\t' ? kReplacementCharacter : ch);
    }
    return clean;
}

// "2026-09-01 10:04:05" as a date and time; nothing for any other text.
std::optional<SheetDateTime> dateTimeIn(const std::string& text) {
    SheetDateTime when;
    int used = 0;
    // %n is not among the six conversions counted; it sets used to the characters read. Since %2d
    // is content with one digit, "2026-9-01 10:04:05x" has 19 characters and gives six numbers,
    // but used is 18 and the text is refused.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &when.year, &when.month, &when.day, &when.hour,
                    &when.minute, &when.second, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // %2d reads 99 as readily as 12, so the ranges need their own check.
    if (when.month < 1 || when.month > 12 || when.day < 1 || when.day > 31 || when.hour < 0 || when.hour > 23 ||
        when.minute < 0 || when.minute > 59 || when.second < 0 || when.second > 59)
        return std::nullopt;
    return when;
}

SheetCell text(const std::string& field, bool heading = false) {
    SheetCell cell;
    cell.kind = SheetCellKind::Text;
    cell.text = cellText(field);
    cell.heading = heading;
    return cell;
}

SheetCell number(double value, const char* format = "") {
    SheetCell cell;
    cell.kind = SheetCellKind::Number;
    cell.number = value;
    cell.format = format;
    return cell;
}

SheetCell dateTime(const SheetDateTime& when) {
    SheetCell cell;
    cell.kind = SheetCellKind::DateTime;
    cell.when = when;
    cell.format = kDateTimeFormat;
    return cell;
}

// A field as its column's type: a number column's plain number as a number, the date and
// time as such, anything else as text.
SheetCell field(const std::string& value, bool isNumber, bool isDateTime) {
    // An empty field becomes an Empty cell, not a zero or an empty text. A value that does not
    // parse as its column's type falls through to text, so it stays visible in the sheet.
    if (value.empty()) return {};
    if (isDateTime) {
        if (const auto when = dateTimeIn(value)) return dateTime(*when);
    } else if (isNumber) {
        if (const auto parsed = NumberIn(value)) return number(*parsed);
    }
    return text(value);
}

// Where the columns hold numbers: the counts, marks, references and entries.
bool isNumberColumn(const std::string& name) {
    // Names match by their beginning, so "Referentie " covers the column of each measure. A new
    // column that starts with one of these words is treated as numbers too.
    for (const char* start : {"Les", "DEEL ", "Referentie ", "Invoer ", "Fouten", "Cijfer"})
        if (name.compare(0, std::strlen(start), start) == 0) return true;
    return false;
}

SheetCells lines(const ClassOverview& overview) {
    SheetCells sheet{"Alle regels", {}, {{0, 0, 20}, {1, 4, 16}}, 1};
    const auto& names = ResultsColumns();
    const std::size_t dateColumn = ResultsColumn("Datum en tijd");
    std::vector<bool> isNumber;
    // This reference holds until the next row is added, since growing rows may move them; the
    // headings are therefore filled before the loop over the records.
    auto& headings = sheet.rows.emplace_back();
    for (const std::string& name : names) {
        headings.push_back(text(name, true));
        isNumber.push_back(isNumberColumn(name));
    }
    for (const ResultsRecord& record : overview.records) {
        auto& row = sheet.rows.emplace_back();
        // Fields and names share one order and length, so one index serves the value and its
        // column's type.
        for (std::size_t column = 0; column < names.size(); ++column)
            row.push_back(field(record.fields[column], isNumber[column], column == dateColumn));
    }
    return sheet;
}

std::vector<SheetCell> headings(std::initializer_list<const char*> names) {
    std::vector<SheetCell> row;
    for (const char* name : names) row.push_back(text(name, true));
    return row;
}

SheetCells summary(const ClassOverview& overview, const std::string& title, const std::string& made) {
    SheetCells sheet{"Klas", {}, {{0, 0, 22}, {1, 5, 18}}, 0};
    auto& rows = sheet.rows;
    rows.push_back({text(title, true)});
    rows.push_back({text("Gemaakt op")});
    // If made does not parse, the label stands without a date.
    if (const auto when = dateTimeIn(made)) rows.back().push_back(dateTime(*when));
    rows.push_back({text("Resultaten"), number(static_cast<double>(overview.records.size()))});
    rows.emplace_back();

    rows.push_back({text("Les 2: gemiddelde van de klas per deel", true)});
    rows.push_back(headings(
        {"Aantal keer gedaan", "DEEL 1 goed (liniaal)", "DEEL 2 goed (trommel)", "DEEL 3 goed (instellen)", "Cijfer"}));
    const LessonTwoAverages& two = overview.lessonTwo;
    rows.push_back({number(two.lines)});
    // Without lesson 2 lines the averages are still their initial 0, which would read as a class
    // that got nothing right; the row then holds just the count.
    if (two.lines > 0) {
        for (double part : two.deel) rows.back().push_back(number(part, "0.0"));
        rows.back().push_back(number(two.mark, "0.0"));
    }
    rows.emplace_back();

    rows.push_back({text("Les 3: per maat", true)});
    rows.push_back(headings({"Maat", "Referentie (mm)", "Goed", "Regels", "Ingevuld", "Gemiddelde afwijking (mm)"}));
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        const MeasurePosition& position = overview.lessonThree[k];
        auto& row = rows.emplace_back();
        row.push_back(number(static_cast<double>(k + 1)));
        // A measure without lines shows its number alone. One with lines but no deviations stops
        // before the mean, which would divide by zero. Deviations 0.01, -0.02 and 0.04 give 0.03 /
        // 3, shown as 0.010.
        if (position.lines == 0) continue;
        row.push_back(number(position.reference, "0.00"));
        row.push_back(number(position.right));
        row.push_back(number(position.lines));
        row.push_back(number(static_cast<double>(position.deviations.size())));
        if (position.deviations.empty()) continue;
        double sum = 0;
        for (double deviation : position.deviations) sum += deviation;
        row.push_back(number(sum / static_cast<double>(position.deviations.size()), "0.000"));
    }
    return sheet;
}

}  // namespace

std::vector<SheetCells> ClassOverviewCells(const ClassOverview& overview, const std::string& title,
                                           const std::string& made) {
    return {summary(overview, title, made), lines(overview)};
}
