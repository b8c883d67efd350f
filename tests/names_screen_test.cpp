#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "display/screen_text.h"
#include "lesson_names/names_screen.h"
#include "tests/display_test_support.h"

namespace {

constexpr double kAspect = 107.0 / 256.0;

// The radius of the flattened ellipse through (x, y) around (cx, cy).
double ellipseRadius(int x, int y, double cx, double cy) { return std::hypot(x - cx, (y - cy) / kAspect); }

int tilePixel(const Tile& tile, int x, int y) {
    return (tile[static_cast<size_t>(y) % tile.size()] >> (7 - x % 8)) & 1;
}

struct Box {
    int x0, y0, x1, y1;
    bool holds(int x, int y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};

// Where each fill may paint. Exact boxes are the inside of a drawn rectangle and must end
// up wholly in the pattern; the other regions are bounded by what the outlines describe.
struct ExpectedRegion {
    Point start;
    std::function<bool(int, int)> holds;
    bool exactBox;
    Box box;
};

ExpectedRegion exact(Point start, Box box) {
    return {start, [box](int x, int y) { return box.holds(x, y); }, true, box};
}
ExpectedRegion within(Point start, std::function<bool(int, int)> holds) { return {start, std::move(holds), false, {}}; }

const std::vector<ExpectedRegion>& expectedRegions() {
    static const std::vector<ExpectedRegion> regions{
        // rim bands: between their two arcs, below the arms' bottom edges at y = 45
        within({85, 54},
               [](int x, int y) {
                   const double r = ellipseRadius(x, y, 86, 35);
                   return y >= 44 && r > 42.5 && r < 51.5;
               }),
        within({97, 77},
               [](int x, int y) {
                   const double r = ellipseRadius(x, y, 86, 50);
                   return y >= 45 && r > 60.5 && r < 69.5;
               }),
        // left arm: right of its slanted side, up to its right edge x = 47 and bottom y = 45
        within({40, 40},
               [](int x, int y) {
                   return Box{19, 22, 46, 44}.holds(x, y);
               }),
        // spindle housing below and above the line y = 35; the upper part spares the collar
        within({130, 37},
               [](int x, int y) {
                   return Box{126, 36, 158, 44}.holds(x, y);
               }),
        within({130, 32},
               [](int x, int y) {
                   return Box{126, 16, 158, 34}.holds(x, y) && ellipseRadius(x, y, 142, 25) > 9;
               }),
        exact({49, 25}, {48, 23, 50, 27}),     // anvil
        exact({90, 25}, {82, 23, 124, 27}),    // spindle bar only
        exact({224, 25}, {207, 13, 255, 37}),  // thimble body
        exact({314, 25}, {311, 20, 317, 30}),  // ratchet neck, left
        exact({326, 25}, {324, 20, 336, 30}),  // ratchet neck, right
        exact({340, 22}, {338, 19, 360, 31}),  // ratchet knob
        exact({280, 22}, {257, 12, 309, 38}),  // knurled part
    };
    return regions;
}

}  // namespace

TEST(NamesScreen, EveryFigureFillStaysInsideItsRegion) {
    const auto& fills = figureFills();
    const auto& regions = expectedRegions();
    ASSERT_EQ(fills.size(), regions.size());
    TestDisplay t;
    drawNamesOutlines(t.display);
    for (size_t i = 0; i < fills.size(); ++i) {
        const FigureFill& fill = fills[i];
        const ExpectedRegion& region = regions[i];
        SCOPED_TRACE(testing::Message() << "fill from (" << fill.start.x << "," << fill.start.y << ")");
        ASSERT_EQ(fill.start.x, region.start.x);
        ASSERT_EQ(fill.start.y, region.start.y);
        EXPECT_EQ(t.at(static_cast<int>(fill.start.x), static_cast<int>(fill.start.y)), 0) << "starts on an outline";

        const auto before = t.pixels();
        t.display.floodFill(fill.start, fill.pattern, 1);
        const auto after = t.pixels();
        int changed = 0;
        int leaked = 0;
        std::string firstLeak;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 640; ++x) {
                const size_t at = static_cast<size_t>(y) * 640 + x;
                if (before[at] == after[at]) continue;
                ++changed;
                if (region.holds(x, y)) continue;
                if (leaked++ == 0) firstLeak = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        EXPECT_EQ(leaked, 0) << "leaks out of its region, first at " << firstLeak;
        EXPECT_GT(changed, 0) << "fills nothing";
        if (region.exactBox) {
            const Box& box = region.box;
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    ASSERT_EQ(t.at(x, y), tilePixel(fill.pattern, x, y)) << "unfilled at (" << x << "," << y << ")";
        }
    }
}

TEST(NamesScreen, FinishedScreenKeepsItsAreasAndLabels) {
    TestDisplay t;
    BuildNamesScreen(t.display);
    const Screen& screen = t.display.screen();
    EXPECT_EQ(screenRow(screen, 15).substr(67, 6), "VERDER");
    EXPECT_EQ(screenRow(screen, 20).substr(67, 4), "HELP");
    EXPECT_EQ(screenRow(screen, 9).substr(7, 7), "0-25 mm");
    // The help area, text area and prompt strip are black; the bottom edge is open to x 500.
    for (int y = 1; y <= 89; ++y) EXPECT_EQ(t.row(y, 401, 638), std::string(238, '.')) << y;
    for (int y = 91; y <= 185; ++y) EXPECT_EQ(t.row(y, 1, 499), std::string(499, '.')) << y;
    for (int y = 187; y <= 199; ++y) EXPECT_EQ(t.row(y, 0, 499).substr(1), std::string(499, '.')) << y;
    EXPECT_EQ(t.row(199, 500, 639), std::string(140, '#'));
    // Outside the buttons the panel's inside is black apart from the bevels.
    EXPECT_EQ(t.row(100, 504, 634), std::string(131, '.'));
    EXPECT_EQ(t.row(140, 504, 634), std::string(131, '.'));
}

TEST(NamesScreen, BuildingTwiceGivesTheSameScreenAndArrow) {
    TestDisplay t;
    const Image first = BuildNamesScreen(t.display);
    const auto screen = t.pixels();
    t.display.fillBox({1, 91}, {499, 185}, 1);
    const Image second = BuildNamesScreen(t.display);
    EXPECT_EQ(t.pixels(), screen);
    EXPECT_EQ(second.pixels, first.pixels);
}

TEST(NamesScreen, ArrowImagePointsUpAndLeftFromItsTopLeftPixel) {
    TestDisplay t;
    const Image arrow = BuildNamesScreen(t.display);
    ASSERT_EQ(arrow.width, 31);
    ASSERT_EQ(arrow.height, 16);
    const auto at = [&](int x, int y) { return arrow.pixels[static_cast<size_t>(y) * 31 + x]; };
    for (int x = 0; x < 22; ++x) EXPECT_EQ(at(x, 0) & at(x, 1), 1) << "top bar at " << x;
    EXPECT_EQ(at(22, 0), 0);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x, y), 1) << "block at " << x << "," << y;
    EXPECT_EQ(at(0, 11), 0);
    EXPECT_EQ(at(30, 15), 1);  // the shaft reaches the far corner
    EXPECT_EQ(at(30, 0), 0);
    EXPECT_EQ(at(0, 15), 0);
    // Two pixels thick along the diagonal, in every column right of the top bar.
    for (int x = 22; x < 31; ++x) {
        int lit = 0;
        for (int y = 2; y < 16; ++y) lit += at(x, y);
        EXPECT_GE(lit, 2) << "shaft column " << x;
    }
}
