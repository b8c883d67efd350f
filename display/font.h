#pragma once
#include <array>
#include <cstdint>

namespace font {

// Eight rows, top first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a character; characters without a design (outside 32-126) are blank.
const Glyph& glyph(unsigned char ch);

// The character 32-126 whose glyph is exactly these rows (32 for an empty cell), or -1.
int characterOf(const Glyph& rows);

}  // namespace font
