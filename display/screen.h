#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/colours.h"

enum class ScreenMode { Text, HiRes, MediumRes };

// One character cell of the text screen: a character (a code point; font.h says which have
// a glyph), fg 0-31 (16 and up blinks), bg 0-7.
struct TextCell {
    char32_t ch = ' ';
    int fg = kLightGrey;
    int bg = kBlack;

    bool blinks() const { return fg >= kBlink; }
};

// The emulated adapter's memory: either 80x25 text cells or one colour index per pixel.
// Every write goes through here, so clipping and the change flag live in one place.
class Screen {
public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;  // text mode and 640x200
    static constexpr int kMediumResColumns = 40;
    static constexpr int kHiResWidth = 640;
    static constexpr int kMediumResWidth = 320;
    static constexpr int kHeight = 200;  // every mode

    void reset(ScreenMode mode);

    ScreenMode mode() const { return mode_; }
    bool isGraphics() const { return mode_ != ScreenMode::Text; }
    int width() const { return width_; }    // pixels (text mode: 640, the cells' picture)
    int height() const { return height_; }  // pixels (always 200)
    int columns() const { return mode_ == ScreenMode::MediumRes ? kMediumResColumns : kColumns; }
    int maxColour() const { return mode_ == ScreenMode::MediumRes ? kPaletteWhite : kHiResWhite; }

    bool onScreen(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::uint8_t pixel(int x, int y) const;                 // 0 off the screen
    void setPixel(int x, int y, std::uint8_t colour);       // clipped; colour already reduced
    void span(int x0, int x1, int y, std::uint8_t colour);  // clipped horizontal run

    const TextCell& cell(int row, int column) const;  // 1-based
    void setCell(int row, int column, const TextCell& cell);

    // Graphics modes: the character last printed into each cell (0 for none since the mode
    // was entered), so that a reader reads printed text only, never a drawing that happens
    // to look like a character. Drawing leaves it alone; scrolling moves it with the rows.
    char32_t printedAt(int row, int column) const;
    void notePrinted(int row, int column, char32_t ch);
    void scrollPrinted(int top, int bottom);  // rows top+1..bottom up one, bottom emptied

    int border = kBlack;      // text mode's border colour (not shown)
    int background = kBlack;  // four-colour mode: the colour shown for colour 0
    int palette = 1;          // four-colour mode: palette 0 or 1

    // Set by every write; the display layer clears it when it presents.
    bool changed = true;

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixelsForWrite() {
        changed = true;
        return pixels_;
    }

private:
    std::ptrdiff_t printedIndex(int row, int column) const;  // -1 outside a graphics screen

    ScreenMode mode_ = ScreenMode::Text;
    int width_ = kHiResWidth;
    int height_ = kHeight;
    std::vector<std::uint8_t> pixels_;
    std::vector<TextCell> cells_;
    std::vector<char32_t> printed_;
};
