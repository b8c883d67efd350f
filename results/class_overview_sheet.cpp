/*
 * Turns the overview's typed cells into an .xlsx file with libxlsxwriter. ClassOverviewCells lays
 * out the sheets, writeSheet adds each to the workbook, and writeCell picks the library call that
 * fits a cell's kind. One Formats object serves all sheets of the workbook, so like cells share a
 * format. All of it runs inside the callback given to WriteWholeFileBy, which returns a reason on
 * failure and nothing on success.
 */
#include "results/class_overview_sheet.h"

#include <xlsxwriter.h>

#include <map>
#include <utility>

#include "files/whole_file.h"
#include "results/class_overview_cells.h"

namespace {

// One format for each number format and weight the cells use.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // A plain cell gets nullptr, which the library takes as its default format.
    lxw_format* of(const SheetCell& cell) {
        if (cell.format.empty() && !cell.heading) return nullptr;
        // The first lookup of a pair inserts a null pointer, and the reference lets the new format
        // land in the map itself. A heading and an ordinary cell with the same number format get
        // two entries.
        lxw_format*& format = made_[{cell.format, cell.heading}];
        if (format == nullptr) {
            format = workbook_add_format(workbook_);
            if (!cell.format.empty()) format_set_num_format(format, cell.format.c_str());
            if (cell.heading) format_set_bold(format);
        }
        return format;
    }

private:
    // Owns the formats in made_ too, so nothing here frees them and they are gone after
    // workbook_close.
    lxw_workbook* workbook_;
    std::map<std::pair<std::string, bool>, lxw_format*> made_;
};

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell, Formats& formats) {
    switch (cell.kind) {
    case SheetCellKind::Empty: return;
    case SheetCellKind::Number: worksheet_write_number(sheet, row, column, cell.number, formats.of(cell)); return;
    case SheetCellKind::DateTime: {
        lxw_datetime when{cell.when.year, cell.when.month,  cell.when.day,
                          cell.when.hour, cell.when.minute, static_cast<double>(cell.when.second)};
        // The library stores a date as a serial number, so it reads as a date only through the
        // cell's number format.
        worksheet_write_datetime(sheet, row, column, &when, formats.of(cell));
        return;
    }
    case SheetCellKind::Text: worksheet_write_string(sheet, row, column, cell.text.c_str(), formats.of(cell)); return;
    }
}

void writeSheet(lxw_workbook* workbook, const SheetCells& cells, Formats& formats) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, cells.name.c_str());
    for (const SheetColumns& columns : cells.widths)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(columns.first), static_cast<lxw_col_t>(columns.last),
                             columns.width, nullptr);
    if (cells.frozenRows > 0) worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(cells.frozenRows), 0);
    for (std::size_t row = 0; row < cells.rows.size(); ++row)
        for (std::size_t column = 0; column < cells.rows[row].size(); ++column)
            writeCell(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), cells.rows[row][column],
                      formats);
}

}  // namespace

std::optional<std::string> WriteClassOverviewSheet(const ClassOverview& overview, const std::string& title,
                                                   const std::string& made, const std::string& path) {
    // The workbook library writes the new file by its name; renamed over path once complete.
    return WriteWholeFileBy(path, [&](int, const std::string& temporary) -> std::optional<std::string> {
        lxw_workbook* workbook = workbook_new(temporary.c_str());
        if (workbook == nullptr) return std::string("het rekenbladbestand kan niet gemaakt worden");
        Formats formats(workbook);
        for (const SheetCells& sheet : ClassOverviewCells(overview, title, made)) writeSheet(workbook, sheet, formats);
        // Closing is what assembles the file, so a full disk can show up here; it also frees the
        // workbook.
        const lxw_error closed = workbook_close(workbook);
        if (closed != LXW_NO_ERROR) return std::string(lxw_strerror(closed));
        return std::nullopt;
    });
}
