/*
 * Prints at a cursor shared by all the calls, in text cells or as glyph pixels depending on the
 * mode. Strings and numbers alike pass through printText, which feeds putCharacter one decoded
 * character at a time. Line ends and full rows go to newLine, which scrolls the window when the
 * cursor is on its bottom row.
 */
#include <algorithm>

#include "display/backend/utf8_text.h"
#include "display/display.h"
#include "display/font.h"
#include "display/number_forms.h"

void Display::clearScreen() {
    // A graphics mode is cleared whole, whatever the window; text mode clears the window's rows
    // only, in the current colours.
    if (screen_.isGraphics()) {
        screen_.reset(screen_.mode());
    } else {
        for (int row = windowTop_; row <= windowBottom_; ++row)
            for (int column = 1; column <= Screen::kColumns; ++column)
                screen_.setCell(row, column, TextCell{' ', textFg_, textBg_});
    }
    cursorRow_ = windowTop_;
    cursorColumn_ = 1;
    clock_.reset();
}

void Display::moveCursor(int row, int column) {
    cursorRow_ = std::clamp(row, 1, Screen::kRows);
    cursorColumn_ = std::clamp(column, 1, screen_.columns());
}

void Display::printAt(int row, int column, const std::string& text, bool endLine) {
    moveCursor(row, column);
    printText(text, endLine);
}

void Display::printText(const std::string& text, bool endLine) {
    // The loop has no step of its own: NextCharacter moves at past the character it returns.
    for (std::size_t at = 0; at < text.size();) putCharacter(NextCharacter(text, at));
    if (endLine) newLine();
}

void Display::printNumber(float value, bool endLine) { printText(freeNumberForm(value), endLine); }
void Display::printNumber(double value, bool endLine) { printText(freeNumberForm(value), endLine); }
void Display::printFormatted(const std::string& mask, double value) { printText(maskedNumberForm(mask, value)); }

void Display::putCharacter(char32_t ch) {
    // Wrapping waits for the next character. After column 80 the cursor rests at 81, so a full row
    // followed by a line end moves down one row, not two.
    if (cursorColumn_ > screen_.columns()) newLine();
    if (screen_.isGraphics()) {
        const font::Glyph& glyph = font::glyph(ch);
        const int x0 = (cursorColumn_ - 1) * 8;
        const int y0 = (cursorRow_ - 1) * 8;
        const auto ink = static_cast<std::uint8_t>(screen_.maxColour());
        // Unset glyph bits are written as 0, which erases whatever the cell showed before.
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) screen_.setPixel(x0 + gx, y0 + gy, (glyph[gy] & (0x80 >> gx)) ? ink : 0);
        screen_.notePrinted(cursorRow_, cursorColumn_, ch);
    } else {
        screen_.setCell(cursorRow_, cursorColumn_, TextCell{ch, textFg_, textBg_});
    }
    ++cursorColumn_;
}

void Display::newLine() {
    cursorColumn_ = 1;
    // Only the window's bottom row scrolls. A cursor below the window moves down to row 25 and
    // stays there.
    if (cursorRow_ == windowBottom_)
        scrollWindow();
    else if (cursorRow_ < Screen::kRows)
        ++cursorRow_;
}

void Display::scrollWindow() {
    if (screen_.isGraphics()) {
        const int width = screen_.width();
        auto& pixels = screen_.pixelsForWrite();
        const auto rowStart = [&](int textRow) {
            return pixels.begin() + static_cast<long>((textRow - 1) * 8) * width;
        };
        // One text row is 8 pixel rows, 5120 pixels at width 640.
        std::copy(rowStart(windowTop_ + 1), rowStart(windowBottom_ + 1), rowStart(windowTop_));
        std::fill(rowStart(windowBottom_), rowStart(windowBottom_ + 1), 0);
        // The printed characters must move with their pixels, or shownText would find them
        // mismatched and read blanks.
        screen_.scrollPrinted(windowTop_, windowBottom_);
    } else {
        // Top down, so each row is read before it is overwritten.
        for (int row = windowTop_; row < windowBottom_; ++row)
            for (int column = 1; column <= Screen::kColumns; ++column)
                screen_.setCell(row, column, screen_.cell(row + 1, column));
        for (int column = 1; column <= Screen::kColumns; ++column)
            screen_.setCell(windowBottom_, column, TextCell{' ', textFg_, textBg_});
    }
}
