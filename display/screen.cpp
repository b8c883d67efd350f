/*
 * Keeps the screen either as text cells or as one byte per pixel, the latter with a grid of the
 * characters printed. reset decides which buffers are filled, so it must run before cells are
 * used: a new Screen is in text mode but holds none. The pixel and cell writers compare before
 * storing and raise changed on a real difference. The printed grid never raises it, since it does
 * not alter the picture.
 */
#include "display/screen.h"

#include <algorithm>

// Entering the mode already set wipes the contents too; border, background and palette keep their
// values.
void Screen::reset(ScreenMode mode) {
    mode_ = mode;
    width_ = mode == ScreenMode::MediumRes ? kMediumResWidth : kHiResWidth;
    height_ = kHeight;
    if (mode == ScreenMode::Text) {
        pixels_.clear();
        printed_.clear();
        cells_.assign(kRows * kColumns, TextCell{});
    } else {
        cells_.clear();
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
        printed_.assign(kRows * kColumns, 0);
    }
    changed = true;
}

std::uint8_t Screen::pixel(int x, int y) const {
    if (!isGraphics() || !onScreen(x, y)) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Screen::setPixel(int x, int y, std::uint8_t colour) {
    if (!isGraphics() || !onScreen(x, y)) return;
    std::uint8_t& here = pixels_[static_cast<size_t>(y) * width_ + x];
    // Only a real change asks for a new frame: pages that redraw the same picture stay idle.
    if (here == colour) return;
    here = colour;
    changed = true;
}

void Screen::span(int x0, int x1, int y, std::uint8_t colour) {
    if (!isGraphics() || y < 0 || y >= height_) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    // A run wholly off one side is reversed by the clipping: 700 to 710 at width 640 becomes 700
    // to 639.
    if (x0 > x1) return;
    for (auto p = pixels_.begin() + static_cast<long>(y) * width_ + x0, end = p + (x1 - x0 + 1); p != end; ++p) {
        if (*p == colour) continue;
        *p = colour;
        changed = true;
    }
}

// Unchecked, unlike setCell: needs text mode and a position on the screen.
const TextCell& Screen::cell(int row, int column) const {
    return cells_[static_cast<size_t>(row - 1) * kColumns + (column - 1)];
}

void Screen::setCell(int row, int column, const TextCell& cell) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns || mode_ != ScreenMode::Text) return;
    TextCell& here = cells_[static_cast<size_t>(row - 1) * kColumns + (column - 1)];
    if (here.ch == cell.ch && here.fg == cell.fg && here.bg == cell.bg) return;
    here = cell;
    changed = true;
}

std::ptrdiff_t Screen::printedIndex(int row, int column) const {
    if (!isGraphics() || row < 1 || row > kRows || column < 1 || column > columns()) return -1;
    // Rows are kColumns apart even with 40 columns, so row 2 column 1 is index 80 in both graphics
    // modes.
    return static_cast<std::ptrdiff_t>(row - 1) * kColumns + (column - 1);
}

char32_t Screen::printedAt(int row, int column) const {
    const std::ptrdiff_t at = printedIndex(row, column);
    return at >= 0 ? printed_[static_cast<size_t>(at)] : 0;
}

void Screen::notePrinted(int row, int column, char32_t ch) {
    const std::ptrdiff_t at = printedIndex(row, column);
    if (at >= 0) printed_[static_cast<size_t>(at)] = ch;
}

void Screen::scrollPrinted(int top, int bottom) {
    if (!isGraphics()) return;
    const auto rowStart = [this](int row) { return printed_.begin() + static_cast<long>(row - 1) * kColumns; };
    // Copying forward is sound although the ranges overlap, as the target starts first. With top
    // equal to bottom nothing is copied and the row is just emptied.
    std::copy(rowStart(top + 1), rowStart(bottom + 1), rowStart(top));
    std::fill(rowStart(bottom), rowStart(bottom + 1), 0);
}
