/*
 * Turns lines, boxes and arcs into single pixels and horizontal runs on a Screen, which does the
 * clipping. Boxes and arcs are built from the line and the run.
 */
#include "display/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/point.h"

void rasterLine(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    if (y0 == y1) {
        screen.span(x0, x1, y0, colour);
        return;
    }
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // dy is kept negative so that one sum serves both axes. From (0,0) to (4,2) error starts at 4
    // - 2 = 2, and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int error = dx + dy;
    for (;;) {
        screen.setPixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        // Taken before either step, so both tests see the same value and a diagonal move is
        // possible.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void rasterBox(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    screen.span(x0, x1, y0, colour);
    screen.span(x0, x1, y1, colour);
    rasterLine(screen, x0, y0, x0, y1, colour);
    rasterLine(screen, x1, y0, x1, y1, colour);
}

void rasterFilledBox(Screen& screen, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    if (y0 > y1) std::swap(y0, y1);
    // The rows are limited first, so a box reaching far off the screen costs no empty passes.
    for (int y = std::max(y0, 0); y <= std::min(y1, screen.height() - 1); ++y) screen.span(x0, x1, y, colour);
}

void rasterArc(Screen& screen, double cx, double cy, double radius, double aspect, double start, double end,
               std::uint8_t colour) {
    constexpr double kTwoPi = 6.283185307179586;
    if (end < start) end += kTwoPi;
    // Consecutive points are joined by lines, so the curve stays 8-connected at any size.
    const double reach = std::max(radius, 1.0);
    // About one step per pixel of arc length: radius 10 over a full turn gives 63. The minimum of
    // 8 covers tiny arcs.
    const int steps = std::max(8, static_cast<int>(std::ceil((end - start) * reach)));
    auto pointAt = [&](double t, int& x, int& y) {
        x = pixelOf(cx + radius * std::cos(t));
        y = pixelOf(cy - aspect * radius * std::sin(t));
    };
    int px = 0;
    int py = 0;
    pointAt(start, px, py);
    screen.setPixel(px, py, colour);
    for (int i = 1; i <= steps; ++i) {
        int x = 0;
        int y = 0;
        pointAt(start + (end - start) * i / steps, x, y);
        if (x != px || y != py) rasterLine(screen, px, py, x, y, colour);
        px = x;
        py = y;
    }
}
