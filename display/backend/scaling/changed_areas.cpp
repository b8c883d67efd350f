/*
 * Compares two equally sized frames row by row and joins consecutive changed rows into one
 * rectangle. An unchanged row ends the run, so the rectangles come out from top to bottom and
 * never share a row.
 */
#include "display/backend/scaling/changed_areas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// Word by word: some C libraries (the web build's) compare memory a byte at a time, and
// every frame is compared whole.
bool sameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    std::size_t at = 0;
    for (; at + 8 <= count; at += 8) {
        std::uint64_t left;
        std::uint64_t right;
        std::memcpy(&left, a + at, 8);
        std::memcpy(&right, b + at, 8);
        if (left != right) return false;
    }
    // A row of odd width leaves one 4-byte pixel after the last whole word.
    return std::memcmp(a + at, b + at, count - at) == 0;
}

}  // namespace

std::vector<PixelRect> changedAreas(const Frame& before, const Frame& after) {
    if (before.width != after.width || before.height != after.height || before.rgba.size() != after.rgba.size())
        throw std::invalid_argument("changed areas need two frames of one size");
    const std::size_t rowBytes = static_cast<std::size_t>(after.width) * 4;
    std::vector<PixelRect> areas;
    bool inRun = false;
    for (int y = 0; y < after.height; ++y) {
        const std::uint8_t* old = before.rgba.data() + y * rowBytes;
        const std::uint8_t* now = after.rgba.data() + y * rowBytes;
        if (sameBytes(old, now, rowBytes)) {
            inRun = false;
            continue;
        }
        // Neither search needs a bound, because the row is known to hold a differing pixel.
        int left = 0;
        while (std::memcmp(old + left * 4, now + left * 4, 4) == 0) ++left;
        int right = after.width - 1;
        while (std::memcmp(old + right * 4, now + right * 4, 4) == 0) --right;
        if (!inRun) {
            areas.push_back(PixelRect{left, y, right - left + 1, 1});
            inRun = true;
            continue;
        }
        PixelRect& area = areas.back();
        // The right edge is taken before area.x moves. Columns 10 to 14 joined with 12 to 20 give
        // end 21, x 10 and width 11.
        const int end = std::max(area.x + area.width, right + 1);
        area.x = std::min(area.x, left);
        area.width = end - area.x;
        ++area.height;
    }
    return areas;
}
