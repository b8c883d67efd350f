/*
 * Runs steerArrow on a test display with queued keys and presses, and checks where the tip ends,
 * which box index the callback gets and that the arrow is wiped from the screen. The callback's
 * return value decides whether the loop goes on: the first two tests return true at once, the last
 * one keeps the loop running over three presses. Input must be queued before the loop asks for it,
 * and the tip is passed by reference, so its final place can be read afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/arrow_loop.h"
#include "display/keys.h"
#include "tests/display_test_support.h"

namespace {

// Steps of 10 and 5 between x 100-130 and y 50-70; two overlapping boxes at the start.
const ArrowSteps kSteps{10, 5, 50, 70, 130, 100};

// A button drawn as its outline: the tip counts strictly inside, a press on the outline too.
ArrowBox outlined(const HitBox& outline) { return {outline, withEdges(outline)}; }

// What one run leaves behind: the final tip, the box index of each callback (-1 for no box) and
// whether the pixel at the tip is dark again.
struct Steered {
    Point tip;
    std::vector<int> presses;
    bool erased;
};

// Steers a one-pixel arrow from (110, 60) over the keys, then presses the space bar until
// the loop ends (it ends on any box).
Steered steer(SteeringKeys keys, const std::vector<std::string>& typed) {
    TestDisplay t;
    const Image arrow{1, 1, {1}};
    // The inner box comes first in the list, so where both boxes hold the tip the answer is 0.
    const ArrowField field{kSteps, keys, {outlined({105, 55, 125, 65}), outlined({100, 50, 130, 70})}};
    for (const std::string& key : typed) t.backend.queueKey(key);
    t.backend.queueKey(kSpaceKey);
    Steered out{{110, 60}, {}, false};
    steerArrow(t.display, arrow, out.tip, field, [&](int box) {
        out.presses.push_back(box);
        return true;
    });
    // The arrow is a single pixel, so reading the pixel at the tip is enough to see whether it was
    // wiped.
    out.erased = t.display.screen().pixel(static_cast<int>(out.tip.x), static_cast<int>(out.tip.y)) == 0;
    return out;
}

}  // namespace

TEST(ArrowLoop, StepsWithinTheLimitsAndReportsTheFirstBoxUnderTheTip) {
    struct Case {
        const char* name;
        SteeringKeys keys;
        std::vector<std::string> typed;
        double x, y;
        int box;
    };
    // A tip on an outline is outside that box. One step down gives (110, 65), on the inner box's
    // lower edge but within the outer one, hence 1; at x = 130 or y = 50 it is on the outer
    // outline, hence -1. P and M are the last characters of the down and right cursor keys, so
    // they move the tip to (120, 65).
    const std::vector<Case> cases{
        {"start, inside both boxes", SteeringKeys::CursorKeys, {}, 110, 60, 0},
        {"right up to the limit", SteeringKeys::CursorKeys, {kRightKey, kRightKey, kRightKey, kRightKey}, 130, 60, -1},
        {"left to the limit", SteeringKeys::CursorKeys, {kLeftKey, kLeftKey, kLeftKey}, 100, 60, -1},
        {"down into the outer box only", SteeringKeys::CursorKeys, {kDownKey}, 110, 65, 1},
        {"up twice", SteeringKeys::CursorKeys, {kUpKey, kUpKey}, 110, 50, -1},
        {"letters do not steer by cursor keys", SteeringKeys::CursorKeys, {"P", "M"}, 110, 60, 0},
        {"letters steer by last character", SteeringKeys::LastCharacter, {"P", "M"}, 120, 65, 1},
        {"cursor keys steer by last character", SteeringKeys::LastCharacter, {kUpKey}, 110, 55, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Steered s = steer(c.keys, c.typed);
        EXPECT_EQ(s.tip.x, c.x);
        EXPECT_EQ(s.tip.y, c.y);
        EXPECT_EQ(s.presses, std::vector<int>{c.box});
        EXPECT_TRUE(s.erased);
    }
}

TEST(ArrowLoop, APressPutsTheTipInTheBoxWhereTheKeysReachAndCountsAsTheSpaceBar) {
    struct Case {
        const char* name;
        int x, y;
        double tipX, tipY;
        int box;
    };
    // The keys reach x 100, 110, 120, 130 and y 50, 55 to 70. Strictly inside the inner box that
    // leaves (110, 60) and (120, 60), so a press at (123, 58) gives (120, 60). A press beside the
    // boxes reports -1 although the tip still stands in box 0.
    const std::vector<Case> cases{
        {"inner box: the nearest reachable point inside", 123, 58, 120, 60, 0},
        {"outer box, off the inner one", 101, 69, 110, 65, 1},
        {"the inner box's drawn edge", 125, 58, 120, 60, 0},
        {"the outer box's drawn corner", 130, 70, 120, 65, 1},
        {"beside every box: the arrow stays, no box", 5, 5, 110, 60, -1},
        {"a box the keys cannot reach", 150, 60, 110, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDisplay t;
        const Image arrow{1, 1, {1}};
        const ArrowField field{
            kSteps,
            SteeringKeys::CursorKeys,
            {outlined({105, 55, 125, 65}), outlined({100, 50, 130, 70}), outlined({140, 40, 160, 80})}};
        t.backend.queuePress(c.x, c.y);
        Point tip{110, 60};
        std::vector<int> presses;
        steerArrow(t.display, arrow, tip, field, [&](int box) {
            presses.push_back(box);
            return true;
        });
        EXPECT_EQ(tip.x, c.tipX);
        EXPECT_EQ(tip.y, c.tipY);
        EXPECT_EQ(presses, std::vector<int>{c.box});
        EXPECT_EQ(t.display.screen().pixel(static_cast<int>(tip.x), static_cast<int>(tip.y)), 0);
    }
}

TEST(ArrowLoop, KeysGoOnFromWhereAPressPutTheTip) {
    TestDisplay t;
    const Image arrow{1, 1, {1}};
    // The one reachable column inside this box is x = 130, so the press at (129, 51) puts the tip
    // at (130, 50).
    const ArrowField field{kSteps, SteeringKeys::CursorKeys, {outlined({125, 45, 135, 75})}};
    t.backend.queuePress(0, 0);
    t.backend.queuePress(129, 51);
    Point tip{110, 60};
    std::vector<int> presses;
    steerArrow(t.display, arrow, tip, field, [&](int box) {
        presses.push_back(box);
        // Queued from within the second callback, so the left key starts from the pressed place
        // and gives (120, 50), outside the box.
        if (presses.size() == 2) {
            t.backend.queueKey(kLeftKey);
            t.backend.queueKey(kSpaceKey);
        }
        return presses.size() == 3;
    });
    EXPECT_EQ(presses, (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(tip.x, 120);
    EXPECT_EQ(tip.y, 50);
    const std::vector<std::uint8_t> pixels = t.pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 1), 0);  // no arrow left behind
}
