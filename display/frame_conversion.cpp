/*
 * Turns screen memory into an RGBA frame. Text mode goes cell by cell through the font, while the
 * graphics modes map every stored index through a small table. When only the blink phase changes,
 * redrawBlinkingCells repaints the blinking cells of an existing frame and leaves the rest.
 */
#include "display/frame_conversion.h"

#include <cstring>

#include "display/font.h"

namespace {

// Indexed by colour number, as 0xRRGGBB.
constexpr std::uint32_t kPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Four-colour mode: colours 1-3 of palettes 0 and 1 (bright, as the program shows them).
constexpr int kMediumPalettes[2][3] = {{10, 12, 14}, {11, 13, 15}};

// Writes a colour as the four bytes R, G, B, A of a frame pixel.
void putRgba(std::uint8_t* pixel, std::uint32_t rgb) {
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
    pixel[3] = 255;
}

// Four bytes a pixel, row after row, with no bounds check: the frame must already have its size.
void put(Frame& frame, int x, int y, std::uint32_t rgb) {
    putRgba(&frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4], rgb);
}

// Cells count from 1 and cover 8 by 8 pixels: row 2, column 3 fills x 16-23 and y 8-15. Background
// pixels are written too, so the cell's old contents need no clearing.
void drawTextCell(Frame& frame, const Screen& screen, int row, int column, bool blinkVisible) {
    const TextCell& cell = screen.cell(row, column);
    // In the hidden phase the whole cell takes its background colour.
    const bool hidden = cell.blinks() && !blinkVisible;
    const font::Glyph& glyph = font::glyph(cell.ch);
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            const bool on = !hidden && (glyph[gy] & (0x80 >> gx));
            // Backgrounds use the first eight colours only: 12 shows as 4.
            put(frame, (column - 1) * 8 + gx, (row - 1) * 8 + gy, kPalette[on ? cell.fg & 15 : cell.bg & 7]);
        }
}

}  // namespace

// The frame must come from convertToFrame for this same screen, as neither its size nor its other
// cells are touched. Graphics modes have nothing to redraw.
void redrawBlinkingCells(Frame& frame, const Screen& screen, bool blinkVisible) {
    if (screen.mode() != ScreenMode::Text) return;
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column)
            if (screen.cell(row, column).blinks()) drawTextCell(frame, screen, row, column, blinkVisible);
}

// The mask keeps every index inside the table: 17 gives colour 1.
std::uint32_t paletteColour(int index) { return kPalette[index & 15]; }

// Stops at the first blinking cell; a screen without one is searched to the end.
bool hasBlinkingText(const Screen& screen) {
    if (screen.mode() != ScreenMode::Text) return false;
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column)
            if (screen.cell(row, column).blinks()) return true;
    return false;
}

Frame convertToFrame(const Screen& screen, bool blinkVisible) {
    Frame frame;
    convertToFrame(screen, blinkVisible, frame);
    return frame;
}

void convertToFrame(const Screen& screen, bool blinkVisible, Frame& frame) {
    // Size first: put() finds its pixel from frame.width, and the buffer must be large enough
    // before any cell is drawn.
    frame.width = screen.width();
    frame.height = screen.height();
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    if (screen.mode() == ScreenMode::Text) {
        for (int row = 1; row <= Screen::kRows; ++row)
            for (int column = 1; column <= Screen::kColumns; ++column)
                drawTextCell(frame, screen, row, column, blinkVisible);
        return;
    }
    // The graphics modes map each colour index to one colour: a table, and a straight run
    // through screen memory (a frame is made after every change, so this is hot).
    std::uint32_t colours[4] = {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    if (screen.mode() == ScreenMode::MediumRes) {
        // Palette 1 makes index 2 colour 13, 0xFF55FF. Index 0 is not part of the palette but
        // follows screen.background.
        const int* medium = kMediumPalettes[screen.palette & 1];
        colours[0] = paletteColour(screen.background & 15);
        for (int c = 1; c < 4; ++c) colours[c] = paletteColour(medium[c - 1]);
    }
    // The bytes of each colour are laid out once here, so the loop only copies four bytes a pixel.
    std::uint8_t pixels[4][4];
    for (int c = 0; c < 4; ++c) putRgba(pixels[c], colours[c]);
    const std::uint8_t* in = screen.pixels().data();
    const std::uint8_t* end = in + screen.pixels().size();
    std::uint8_t* out = frame.rgba.data();
    // The mask keeps the index within the four entries. The output advances four bytes for each
    // pixel read, so screen memory must hold exactly width times height pixels.
    for (; in != end; ++in, out += 4) std::memcpy(out, pixels[*in & 3], 4);
}
