// schroefmaat-glyphs OUT.png [LINE...]: draws every glyph in a grid of cells, or the given
// lines of text (UTF-8) as they would appear on screen, into a PNG for checking the font by eye.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "display/backend/frame.h"
#include "display/backend/utf8_text.h"
#include "display/font.h"
#include "tools/png_file.h"

namespace {

// 640x200 shown on a 4:3 screen makes each pixel 2.4 times taller than wide.
constexpr int kScaleX = 5;
constexpr int kScaleY = 12;

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb kInk{235, 235, 235};
constexpr Rgb kPaper{0, 0, 0};
constexpr Rgb kGrid{60, 60, 120};

using Lines = std::vector<std::u32string>;

// Every character with a design, sixteen a line: ASCII first, then the letters for names.
Lines sheetLines() {
    Lines lines(6);
    for (char32_t ch = 32; ch < 128; ++ch) lines[(ch - 32) / 16] += ch;
    std::u32string letters;
    for (char32_t ch = 128; ch < 0x2000; ++ch)
        if (font::hasGlyph(ch)) letters += ch;
    for (std::size_t at = 0; at < letters.size(); at += 16) lines.push_back(letters.substr(at, 16));
    return lines;
}

Lines decoded(char** texts, int count) {
    Lines lines;
    for (int k = 0; k < count; ++k) {
        const std::string text = texts[k];
        std::u32string line;
        for (std::size_t at = 0; at < text.size();) line += NextCharacter(text, at);
        lines.push_back(line);
    }
    return lines;
}

// The colour of one unscaled pixel; with gap 1 every cell gets a grid line above and left of it.
Rgb colourAt(const Lines& lines, int gap, int x, int y) {
    const int pitch = 8 + gap;
    const int column = x % pitch - gap;
    const int row = y % pitch - gap;
    if (column < 0 || row < 0) return kGrid;
    const std::size_t line = static_cast<std::size_t>(y / pitch);
    const std::size_t cell = static_cast<std::size_t>(x / pitch);
    if (line >= lines.size() || cell >= lines[line].size()) return kPaper;
    const auto& rows = font::glyph(lines[line][cell]);
    return (rows[static_cast<std::size_t>(row)] >> (7 - column)) & 1 ? kInk : kPaper;
}

Frame render(const Lines& lines, int gap) {
    std::size_t cells = 0;
    for (const auto& line : lines) cells = std::max(cells, line.size());
    const int pitch = 8 + gap;
    const int width = static_cast<int>(cells) * pitch + gap;
    const int height = static_cast<int>(lines.size()) * pitch + gap;

    Frame frame;
    frame.width = width * kScaleX;
    frame.height = height * kScaleY;
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Rgb c = colourAt(lines, gap, x / kScaleX, y / kScaleY);
            std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [LINE...]\n", argv[0]);
        return 2;
    }
    const bool sheet = argc == 2;
    const Lines lines = sheet ? sheetLines() : decoded(argv + 2, argc - 2);
    try {
        writePng(argv[1], render(lines, sheet ? 1 : 0));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
