#pragma once
#include <cstdint>
#include <vector>

// A rectangle of screen pixels, one colour index each, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

enum class PutAction { Copy, InvertedCopy, And, Xor };

// A fill pattern of 1-64 bytes, one per pixel row, bit 7 = leftmost pixel.
using Tile = std::vector<std::uint8_t>;
