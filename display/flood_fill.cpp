/*
 * Searches with an explicit stack instead of recursion, so a region as large as the screen cannot
 * exhaust the call stack, then paints what it marked in a second pass.
 */
#include "display/flood_fill.h"

#include <utility>
#include <vector>

void floodRegion(Screen& screen, int x, int y, std::uint8_t border,
                 const std::function<std::uint8_t(int, int)>& paint) {
    if (!screen.onScreen(x, y) || screen.pixel(x, y) == border) return;
    const int width = screen.width();
    const int height = screen.height();
    std::vector<bool> inRegion(static_cast<size_t>(width) * height, false);
    std::vector<std::pair<int, int>> pending{{x, y}};
    auto index = [width](int px, int py) { return static_cast<size_t>(py) * width + px; };
    inRegion[index(x, y)] = true;
    while (!pending.empty()) {
        // A copy, since pop_back destroys the element.
        const auto [px, py] = pending.back();
        pending.pop_back();
        const std::pair<int, int> neighbours[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (inRegion[index(nx, ny)] || screen.pixel(nx, ny) == border) continue;
            // Marked when pushed, not when popped, so a pixel enters the stack at most once and
            // the search ends.
            inRegion[index(nx, ny)] = true;
            pending.emplace_back(nx, ny);
        }
    }
    // Row by row, whatever order the search took; paint gets on-screen coordinates only.
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (inRegion[index(px, py)]) screen.setPixel(px, py, paint(px, py));
}
