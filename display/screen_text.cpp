/*
 * Turns the screen back into characters, in two ways. readCell identifies a single cell from its
 * contents, and screenText joins such readings into a dump where unreadable cells stay visible as
 * marks. shownText uses the same readings but turns whatever was not printed, or no longer
 * matches, into blanks, then has readingLines put the rows in reading order.
 */
#include "display/screen_text.h"

#include "display/backend/utf8_text.h"
#include "display/font.h"
#include "display/reading_lines.h"

CellReading readCell(const Screen& screen, int row, int column) {
    if (!screen.isGraphics()) {
        const TextCell& cell = screen.cell(row, column);
        const int code = static_cast<int>(cell.ch);
        return {code, cell.fg, cell.bg,
                cell.ch > 32 && font::hasGlyph(cell.ch) ? Utf8Of(cell.ch)
                : cell.ch == 32                         ? " "
                                                        : "?"};
    }
    font::Glyph rows{};
    int colour = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int c = screen.pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
            if (c == 0) continue;
            // A second colour besides 0 settles it: no glyph is looked up.
            if (colour != 0 && c != colour) return {0, 0, 0, "#"};
            colour = c;
            // The leftmost pixel is the high bit: x 0 sets 0x80, x 7 sets 0x01, as putCharacter
            // draws them.
            rows[y] = static_cast<std::uint8_t>(rows[y] | (0x80 >> x));
        }
    const int code = font::characterOf(rows);
    if (code < 0) return {0, colour, 0, "#"};
    return {code, colour, 0, Utf8Of(static_cast<char32_t>(code))};
}

std::string screenRow(const Screen& screen, int row) { return screenText(screen, row, 1, screen.columns()); }

std::string screenText(const Screen& screen, int row, int column, std::size_t length) {
    std::string text;
    // The screen edge ends the loop too, so a length beyond the row is harmless; column must be at
    // least 1.
    for (int at = column; at <= screen.columns() && static_cast<std::size_t>(at - column) < length; ++at)
        text += readCell(screen, row, at).shown;
    return text;
}

const char* modeName(ScreenMode mode) {
    switch (mode) {
    case ScreenMode::Text: return "text";
    case ScreenMode::HiRes: return "hires";
    case ScreenMode::MediumRes: return "medres";
    }
    return "text";
}

ShownText shownText(const Screen& screen, const std::optional<CellSpan>& leftOut) {
    ShownText text;
    text.picture = screen.isGraphics();
    for (int row = 1; row <= Screen::kRows; ++row) {
        std::string line;
        for (int column = 1; column <= screen.columns(); ++column) {
            // A graphics cell counts only while it still shows the character printed there.
            const int printed = screen.isGraphics() ? static_cast<int>(screen.printedAt(row, column)) : -1;
            // Text mode has -1 in printed, so neither test on it applies and the cell's own code
            // stands. A graphics cell with 0 skips the glyph lookup.
            int code = printed == 0 ? 0 : readCell(screen, row, column).code;
            if (printed > 0 && code != printed) code = 0;
            // The span is half open: column 10 with length 3 leaves out 10, 11 and 12.
            const bool left = leftOut && leftOut->row == row && column >= leftOut->column &&
                              column < leftOut->column + leftOut->length;
            const auto ch = static_cast<char32_t>(code);
            if (code > 32 && font::hasGlyph(ch) && !left)
                AppendUtf8(line, ch);
            else
                line += ' ';
        }
        // On a row of blanks the search gives npos, and adding 1 wraps to 0, so the whole line
        // goes.
        line.erase(line.find_last_not_of(' ') + 1);
        text.rows.push_back(line);
    }
    text.lines = readingLines(text.rows);
    return text;
}
