#pragma once
#include <array>
#include <cstdint>

namespace font {

// Eight rows, top first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a character (a code point): printable ASCII, and the letters with diacritics
// that pupils' names are written with (Latin-1's letters and the Turkish ones). Every other
// character has no design and is blank.
const Glyph& glyph(char32_t ch);

// Whether the character has a design of its own (the space counts).
bool hasGlyph(char32_t ch);

// The character whose glyph is exactly these rows (32 for an empty cell), or -1.
int characterOf(const Glyph& rows);

}  // namespace font
