#include "display/backend/scaling/changed_areas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

std::vector<PixelRect> changedAreas(const Frame& before, const Frame& after) {
    if (before.width != after.width || before.height != after.height || before.rgba.size() != after.rgba.size())
        throw std::invalid_argument("changed areas need two frames of one size");
    const std::size_t rowBytes = static_cast<std::size_t>(after.width) * 4;
    std::vector<PixelRect> areas;
    bool inRun = false;
    for (int y = 0; y < after.height; ++y) {
        const std::uint8_t* old = before.rgba.data() + y * rowBytes;
        const std::uint8_t* now = after.rgba.data() + y * rowBytes;
        if (std::memcmp(old, now, rowBytes) == 0) {
            inRun = false;
            continue;
        }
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
        const int end = std::max(area.x + area.width, right + 1);
        area.x = std::min(area.x, left);
        area.width = end - area.x;
        ++area.height;
    }
    return areas;
}
