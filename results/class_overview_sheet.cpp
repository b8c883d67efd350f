#include "results/class_overview_sheet.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "display/backend/utf8_text.h"
#include "results/results_csv.h"

namespace {

// A cell holds at most this many characters.
constexpr std::size_t kMaxCellCharacters = 32767;

// Well-formed UTF-8 without control characters, as the workbook's XML must be: the fields
// come from pupils' machines.
std::string cellText(const std::string& field) {
    const std::string text = FieldAsWritten(field);
    std::string clean;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && count < kMaxCellCharacters; ++count) {
        const char32_t ch = NextCharacter(text, at);
        AppendUtf8(clean, ch < 0x20 && ch != '\t' ? kReplacementCharacter : ch);
    }
    return clean;
}

// "2026-09-01 10:04:05" as a date and time; nothing for any other text.
std::optional<lxw_datetime> dateTimeIn(const std::string& text) {
    lxw_datetime when{};
    int seconds = 0;
    int used = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &when.year, &when.month, &when.day, &when.hour,
                    &when.min, &seconds, &used) != 6 ||
        used != 19)
        return std::nullopt;
    if (when.month < 1 || when.month > 12 || when.day < 1 || when.day > 31 || when.hour < 0 || when.hour > 23 ||
        when.min < 0 || when.min > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    when.sec = seconds;
    return when;
}

struct Formats {
    lxw_format* heading;
    lxw_format* dateTime;
    lxw_format* oneDecimal;
    lxw_format* twoDecimals;
    lxw_format* threeDecimals;
};

Formats formatsOf(lxw_workbook* workbook) {
    Formats formats{};
    formats.heading = workbook_add_format(workbook);
    format_set_bold(formats.heading);
    formats.dateTime = workbook_add_format(workbook);
    format_set_num_format(formats.dateTime, "yyyy-mm-dd hh:mm:ss");
    formats.oneDecimal = workbook_add_format(workbook);
    format_set_num_format(formats.oneDecimal, "0.0");
    formats.twoDecimals = workbook_add_format(workbook);
    format_set_num_format(formats.twoDecimals, "0.00");
    formats.threeDecimals = workbook_add_format(workbook);
    format_set_num_format(formats.threeDecimals, "0.000");
    return formats;
}

// A field as its column's type: a number column's plain number as a number, the date and
// time as such, anything else as text.
void writeField(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& field, bool number,
                const Formats& formats) {
    if (field.empty()) return;
    if (column == ResultsColumn("Datum en tijd")) {
        if (auto when = dateTimeIn(field)) {
            worksheet_write_datetime(sheet, row, column, &*when, formats.dateTime);
            return;
        }
    } else if (number) {
        if (const auto value = NumberIn(field)) {
            worksheet_write_number(sheet, row, column, *value, nullptr);
            return;
        }
    }
    worksheet_write_string(sheet, row, column, cellText(field).c_str(), nullptr);
}

// Where the columns hold numbers: the counts, marks, references and entries.
bool isNumberColumn(const std::string& name) {
    for (const char* start : {"Les", "DEEL ", "Referentie ", "Invoer ", "Fouten", "Cijfer"})
        if (name.compare(0, std::strlen(start), start) == 0) return true;
    return false;
}

void writeLines(lxw_worksheet* sheet, const ClassOverview& overview, const Formats& formats) {
    const auto& names = ResultsColumns();
    std::vector<bool> number;
    for (lxw_col_t column = 0; column < names.size(); ++column) {
        worksheet_write_string(sheet, 0, column, names[column].c_str(), formats.heading);
        number.push_back(isNumberColumn(names[column]));
    }
    worksheet_set_column(sheet, 0, 0, 20, nullptr);
    worksheet_set_column(sheet, 1, 4, 16, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t row = 1;
    for (const ResultsRecord& record : overview.records) {
        for (lxw_col_t column = 0; column < names.size(); ++column)
            writeField(sheet, row, column, record.fields[column], number[column], formats);
        ++row;
    }
}

void writeHeadings(lxw_worksheet* sheet, lxw_row_t row, std::initializer_list<const char*> headings,
                   const Formats& formats) {
    lxw_col_t column = 0;
    for (const char* heading : headings) worksheet_write_string(sheet, row, column++, heading, formats.heading);
}

void writeSummary(lxw_worksheet* sheet, const ClassOverview& overview, const std::string& title,
                  const std::string& made, const Formats& formats) {
    worksheet_set_column(sheet, 0, 0, 22, nullptr);
    worksheet_set_column(sheet, 1, 5, 18, nullptr);
    worksheet_write_string(sheet, 0, 0, cellText(title).c_str(), formats.heading);
    worksheet_write_string(sheet, 1, 0, "Gemaakt op", nullptr);
    if (auto when = dateTimeIn(made)) worksheet_write_datetime(sheet, 1, 1, &*when, formats.dateTime);
    worksheet_write_string(sheet, 2, 0, "Resultaten", nullptr);
    worksheet_write_number(sheet, 2, 1, static_cast<double>(overview.records.size()), nullptr);

    worksheet_write_string(sheet, 4, 0, "Les 2: gemiddelde van de klas per deel", formats.heading);
    writeHeadings(
        sheet, 5,
        {"Aantal keer gedaan", "DEEL 1 goed (liniaal)", "DEEL 2 goed (trommel)", "DEEL 3 goed (instellen)", "Cijfer"},
        formats);
    const LessonTwoAverages& two = overview.lessonTwo;
    worksheet_write_number(sheet, 6, 0, two.lines, nullptr);
    if (two.lines > 0) {
        for (lxw_col_t part = 0; part < 3; ++part)
            worksheet_write_number(sheet, 6, part + 1, two.deel[part], formats.oneDecimal);
        worksheet_write_number(sheet, 6, 4, two.mark, formats.oneDecimal);
    }

    worksheet_write_string(sheet, 8, 0, "Les 3: per maat", formats.heading);
    writeHeadings(sheet, 9, {"Maat", "Referentie (mm)", "Goed", "Regels", "Ingevuld", "Gemiddelde afwijking (mm)"},
                  formats);
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        const MeasurePosition& position = overview.lessonThree[k];
        const auto row = static_cast<lxw_row_t>(10 + k);
        worksheet_write_number(sheet, row, 0, static_cast<double>(k + 1), nullptr);
        if (position.lines == 0) continue;
        worksheet_write_number(sheet, row, 1, position.reference, formats.twoDecimals);
        worksheet_write_number(sheet, row, 2, position.right, nullptr);
        worksheet_write_number(sheet, row, 3, position.lines, nullptr);
        worksheet_write_number(sheet, row, 4, static_cast<double>(position.deviations.size()), nullptr);
        if (position.deviations.empty()) continue;
        double sum = 0;
        for (double deviation : position.deviations) sum += deviation;
        worksheet_write_number(sheet, row, 5, sum / static_cast<double>(position.deviations.size()),
                               formats.threeDecimals);
    }
}

}  // namespace

std::optional<std::string> WriteClassOverviewSheet(const ClassOverview& overview, const std::string& title,
                                                   const std::string& made, const std::string& path) {
    // Into a new file beside it, renamed over it once complete; readable as any file the
    // user makes, as the page is.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::string(std::strerror(errno));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);

    lxw_workbook* workbook = workbook_new(temporary.c_str());
    if (workbook == nullptr) {
        ::unlink(temporary.c_str());
        return std::string("het rekenbladbestand kan niet gemaakt worden");
    }
    const Formats formats = formatsOf(workbook);
    writeSummary(workbook_add_worksheet(workbook, "Klas"), overview, title, made, formats);
    writeLines(workbook_add_worksheet(workbook, "Alle regels"), overview, formats);
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return closed != LXW_NO_ERROR ? std::string(lxw_strerror(closed)) : std::string(std::strerror(error));
    }
    return std::nullopt;
}
