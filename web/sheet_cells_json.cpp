/*
 * Turns sheets of typed cells into one JSON array, built up as a string. SheetCellsJson walks
 * sheets, rows and columns and appends what cellJson returns for each cell. Texts go through
 * JsStringLiteral for their quotes, while numbers go in bare through jsonNumber.
 */
#include "web/sheet_cells_json.h"

#include <cstdio>
#include <cstdlib>

#include "web/js_string_literal.h"

namespace {

// The shortest form that reads back as the same double (emscripten's C++ library has no
// floating-point to_chars).
std::string jsonNumber(double value) {
    // The longest result, such as -1.2345678901234567e-308, takes 24 characters and the closing
    // null.
    char digits[32];
    // 72.5 gives "7e+01", then "72", then "72.5", which reads back equal and is returned.
    // Seventeen significant digits are enough for any finite double, so the loop ends there.
    for (int precision = 1;; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, value);
        if (precision == 17 || std::strtod(digits, nullptr) == value) return digits;
    }
}

std::string dateTimeText(const SheetDateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return text;
}

std::string cellJson(const SheetCell& cell) {
    std::string kind;
    std::string value;
    switch (cell.kind) {
    // An empty cell returns here, so its format and heading are dropped.
    case SheetCellKind::Empty: return "null";
    case SheetCellKind::Number:
        kind = "number";
        value = jsonNumber(cell.number);
        break;
    case SheetCellKind::DateTime:
        kind = "dateTime";
        value = JsStringLiteral(dateTimeText(cell.when));
        break;
    case SheetCellKind::Text:
        kind = "text";
        value = JsStringLiteral(cell.text);
        break;
    }
    // The value is already JSON text, quoted where needed, so it gets no quotes here.
    return "{\"kind\":\"" + kind + "\",\"value\":" + value + ",\"format\":" + JsStringLiteral(cell.format) +
           ",\"heading\":" + (cell.heading ? "true" : "false") + "}";
}

}  // namespace

std::string SheetCellsJson(const std::vector<SheetCells>& sheets) {
    std::string json = "[";
    for (const SheetCells& sheet : sheets) {
        // Anything beyond the opening bracket means a sheet came before.
        if (json.size() > 1) json += ',';
        json += "{\"name\":" + JsStringLiteral(sheet.name) + ",\"widths\":[";
        for (std::size_t k = 0; k < sheet.widths.size(); ++k)
            json += std::string(k > 0 ? "," : "") + "{\"first\":" + std::to_string(sheet.widths[k].first) +
                    ",\"last\":" + std::to_string(sheet.widths[k].last) +
                    ",\"width\":" + jsonNumber(sheet.widths[k].width) + "}";
        json += "],\"frozenRows\":" + std::to_string(sheet.frozenRows) + ",\"rows\":[";
        for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
            // A row without cells still gives [], so later rows keep their position.
            json += row > 0 ? ",[" : "[";
            for (std::size_t column = 0; column < sheet.rows[row].size(); ++column)
                json += (column > 0 ? "," : "") + cellJson(sheet.rows[row][column]);
            json += ']';
        }
        json += "]}";
    }
    return json + "]";
}
