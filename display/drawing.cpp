/*
 * Draws the shapes of Display by converting points to whole pixels, resolving the colour and
 * handing both to the raster and flood fill functions. Each method then moves currentPoint_, which
 * is where a later drawing string starts.
 */
#include <cmath>

#include "display/display.h"
#include "display/flood_fill.h"
#include "display/raster.h"

namespace {

// Height factors handed to rasterArc. Both modes have 200 rows, but 640 pixels across are half as
// wide as 320, so this factor is about half the other (0.42 against 0.83).
constexpr double kHiResAspect = 107.0 / 256;
constexpr double kMediumResAspect = 213.0 / 256;

}  // namespace

void Display::drawLine(Point a, Point b, int colour) {
    const auto c = static_cast<std::uint8_t>(resolveColour(colour));
    rasterLine(screen_, pixelOf(a.x), pixelOf(a.y), pixelOf(b.x), pixelOf(b.y), c);
    currentPoint_ = b;
}

void Display::drawBox(Point a, Point b, int colour) {
    const auto c = static_cast<std::uint8_t>(resolveColour(colour));
    rasterBox(screen_, pixelOf(a.x), pixelOf(a.y), pixelOf(b.x), pixelOf(b.y), c);
    currentPoint_ = b;
}

void Display::fillBox(Point a, Point b, int colour) {
    const auto c = static_cast<std::uint8_t>(resolveColour(colour));
    rasterFilledBox(screen_, pixelOf(a.x), pixelOf(a.y), pixelOf(b.x), pixelOf(b.y), c);
    currentPoint_ = b;
}

void Display::setPixel(Point p, int colour) {
    // Checked before anything changes, so a throw leaves the screen and currentPoint_ as they
    // were.
    if (!screen_.isGraphics()) throw DisplayError("setPixel needs a graphics mode");
    screen_.setPixel(pixelOf(p.x), pixelOf(p.y), static_cast<std::uint8_t>(resolveColour(colour)));
    currentPoint_ = p;
}

void Display::drawArc(Point centre, double radius, int colour) {
    // From 0 to two pi, the full circle.
    drawArc(centre, radius, colour, 0, 6.283185307179586);
}

void Display::drawArc(Point centre, double radius, int colour, double start, double end) {
    const double aspect = screen_.mode() == ScreenMode::MediumRes ? kMediumResAspect : kHiResAspect;
    rasterArc(screen_, centre.x, centre.y, radius, aspect, start, end,
              static_cast<std::uint8_t>(resolveColour(colour)));
    // The centre, not the end of the arc, becomes the current point.
    currentPoint_ = centre;
}

// With the fill colour as its own border, the fill stops at pixels that already have that colour.
void Display::floodFill(Point start, int colour) { floodFill(start, colour, colour); }

void Display::floodFill(Point start, int colour, int border) {
    const auto c = static_cast<std::uint8_t>(resolveColour(colour));
    floodRegion(screen_, pixelOf(start.x), pixelOf(start.y), static_cast<std::uint8_t>(resolveColour(border)),
                [c](int, int) { return c; });
    // Moves even when floodRegion paints nothing.
    currentPoint_ = start;
}

void Display::floodFill(Point start, const Tile& tile, int border) {
    // An empty tile would make the row lookup below divide by zero.
    if (tile.empty() || tile.size() > 64) throw DisplayError("a tile has 1 to 64 rows");
    const bool fourColour = screen_.mode() == ScreenMode::MediumRes;
    floodRegion(screen_, pixelOf(start.x), pixelOf(start.y), static_cast<std::uint8_t>(resolveColour(border)),
                [&tile, fourColour](int x, int y) -> std::uint8_t {
                    // Rows and columns count from the screen's corner, not from the start point,
                    // so neighbouring fills with one tile join up. With 8 rows, y = 10 takes row
                    // 2.
                    const unsigned row = tile[static_cast<size_t>(y) % tile.size()];
                    // Four colours: two bits a pixel, four pixels a byte.
                    if (fourColour) return static_cast<std::uint8_t>((row >> (6 - 2 * (x % 4))) & 3);
                    // One bit a pixel: x = 10 is the third pixel of its byte, so bit 5. In four
                    // colours x = 5 is the second pair, shifted down by 4.
                    return static_cast<std::uint8_t>((row >> (7 - x % 8)) & 1);
                });
    currentPoint_ = start;
}
