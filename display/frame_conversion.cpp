#include "display/frame_conversion.h"

#include "display/font.h"

namespace {

constexpr std::uint32_t kPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Four-colour mode: colours 1-3 of palettes 0 and 1 (bright, as the program shows them).
constexpr int kMediumPalettes[2][3] = {{10, 12, 14}, {11, 13, 15}};

void put(Frame& frame, int x, int y, std::uint32_t rgb) {
    std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgb >> 16);
    p[1] = static_cast<std::uint8_t>(rgb >> 8);
    p[2] = static_cast<std::uint8_t>(rgb);
    p[3] = 255;
}

void drawTextCell(Frame& frame, const Screen& screen, int row, int column, bool blinkVisible) {
    const TextCell& cell = screen.cell(row, column);
    const bool hidden = cell.fg >= 16 && !blinkVisible;
    const font::Glyph& glyph = font::glyph(cell.ch);
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            const bool on = !hidden && (glyph[gy] & (0x80 >> gx));
            put(frame, (column - 1) * 8 + gx, (row - 1) * 8 + gy, kPalette[on ? cell.fg & 15 : cell.bg & 7]);
        }
}

}  // namespace

void redrawBlinkingCells(Frame& frame, const Screen& screen, bool blinkVisible) {
    if (screen.mode() != ScreenMode::Text) return;
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column)
            if (screen.cell(row, column).fg >= 16) drawTextCell(frame, screen, row, column, blinkVisible);
}

std::uint32_t paletteColour(int index) { return kPalette[index & 15]; }

bool hasBlinkingText(const Screen& screen) {
    if (screen.mode() != ScreenMode::Text) return false;
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column)
            if (screen.cell(row, column).fg >= 16) return true;
    return false;
}

Frame convertToFrame(const Screen& screen, bool blinkVisible) {
    Frame frame;
    frame.width = screen.width();
    frame.height = screen.height();
    frame.rgba.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0);
    switch (screen.mode()) {
    case ScreenMode::Text:
        for (int row = 1; row <= Screen::kRows; ++row)
            for (int column = 1; column <= Screen::kColumns; ++column)
                drawTextCell(frame, screen, row, column, blinkVisible);
        break;
    case ScreenMode::HiRes:
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) put(frame, x, y, screen.pixel(x, y) ? 0xFFFFFF : 0x000000);
        break;
    case ScreenMode::MediumRes: {
        const int* colours = kMediumPalettes[screen.palette & 1];
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const int c = screen.pixel(x, y);
                put(frame, x, y, paletteColour(c == 0 ? screen.background & 15 : colours[c - 1]));
            }
        break;
    }
    }
    return frame;
}
