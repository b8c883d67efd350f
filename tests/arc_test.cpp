/*
 * Draws arcs on a test display and reads single pixels back to check radius, aspect and angles,
 * while connected() looks for stray pixels along the curve.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/display_test_support.h"

namespace {

// Every lit pixel has a lit 8-neighbour (the curve has no gaps), checked over a region.
bool connected(const TestDisplay& t, int x0, int y0, int x1, int y1) {
    // A region without lit pixels passes too, so the presence of a curve is checked by single
    // pixels.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!t.at(x, y)) continue;
            bool neighbour = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && t.at(x + dx, y + dy)) neighbour = true;
            if (!neighbour) return false;
        }
    return true;
}

}  // namespace

TEST(Arc, WholeEllipseUsesTheModeAspect) {
    TestDisplay hires;
    hires.display.drawArc(Point{320, 100}, 100);
    EXPECT_EQ(hires.at(420, 100), 1);
    EXPECT_EQ(hires.at(220, 100), 1);
    // The radius counts in full across and is scaled down the screen, and 41.8 rounds to row 58.
    EXPECT_EQ(hires.at(320, 100 - 42), 1);  // 100 * 107/256 = 41.8
    EXPECT_TRUE(connected(hires, 200, 40, 440, 160));

    TestDisplay medres(ScreenMode::MediumRes);
    medres.display.drawArc(Point{160, 100}, 50, 2);
    EXPECT_EQ(medres.at(160, 100 - 42), 2);  // 50 * 213/256 = 41.6
    // The current point ends at the centre, not on the curve.
    EXPECT_EQ(medres.display.currentPoint().x, 160);
}

TEST(Arc, StartAboveEndPassesThroughZero) {
    TestDisplay t;
    // Angles are in radians: from 5.5 the arc runs on through 2 pi, which is 0, to 0.8.
    t.display.drawArc(Point{320, 100}, 80, 1, 5.5, 0.8);
    EXPECT_EQ(t.at(400, 100), 1);  // t = 0
    EXPECT_EQ(t.at(240, 100), 0);  // t = pi is not on this arc
    EXPECT_TRUE(connected(t, 200, 40, 440, 160));
}

TEST(Arc, SmallAndClippedArcsAreSafe) {
    TestDisplay t;
    t.display.drawArc(Point{2, 2}, 300);
    EXPECT_TRUE(connected(t, 0, 0, 639, 199));
    TestDisplay dot;
    dot.display.drawArc(Point{100, 100}, 0);
    EXPECT_EQ(dot.at(100, 100), 1);
}
