/*
 * Changes single bytes in small frames and checks which rectangles changedAreas reports, then
 * checks that takeFrame copies the new frame into the shown one and reports the same kind of
 * rectangles. Rows that follow each other share one box, and an unchanged row starts a new one.
 */
#include "display/backend/scaling/changed_areas.h"
#include "display/backend/scaling/frame_update.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Change {
    int x, y;
};

struct ChangeCase {
    const char* what;
    std::vector<Change> changes;
    std::vector<PixelRect> areas;
};

// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

class ChangedAreas : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreas, OneBoxPerRunOfChangedRows) {
    const Frame before{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 0)};
    Frame after = before;
    // Four bytes per pixel, 16 pixels per row: (5, 3) changes byte (3 * 16 + 5) * 4 + 1 = 213. One
    // differing channel has to be enough.
    for (const Change& change : GetParam().changes)
        after.rgba[(static_cast<std::size_t>(change.y) * 16 + change.x) * 4 + 1] = 0xAA;
    const std::vector<PixelRect> areas = changedAreas(before, after);
    // Stops here on a different count, because the loop indexes the expected list by the same i.
    ASSERT_EQ(areas.size(), GetParam().areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PixelRect& got = areas[i];
        EXPECT_EQ(got, GetParam().areas[i])
            << "area " << i << " is " << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
}

// In adjacent_rows_join the box spans the outermost columns of all three rows: x 2 to 12 is 11
// wide, although no single row changes over that width.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedAreas,
    testing::Values(ChangeCase{"nothing", {}, {}}, ChangeCase{"one_pixel", {{5, 3}}, {{5, 3, 1, 1}}},
                    ChangeCase{"first_and_last_pixel", {{0, 0}, {15, 7}}, {{0, 0, 1, 1}, {15, 7, 1, 1}}},
                    ChangeCase{"span_in_a_row", {{2, 4}, {9, 4}}, {{2, 4, 8, 1}}},
                    ChangeCase{"adjacent_rows_join", {{6, 1}, {2, 2}, {12, 3}}, {{2, 1, 11, 3}}},
                    ChangeCase{"an_unchanged_row_splits", {{3, 1}, {3, 3}}, {{3, 1, 1, 1}, {3, 3, 1, 1}}},
                    ChangeCase{"whole_row", {{0, 6}, {15, 6}}, {{0, 6, 16, 1}}}));

TEST(ChangedAreas, RefusesFramesOfDifferentSizes) {
    const Frame small{320, 200, std::vector<std::uint8_t>(320 * 200 * 4)};
    const Frame large{640, 200, std::vector<std::uint8_t>(640 * 200 * 4)};
    EXPECT_THROW(changedAreas(small, large), std::invalid_argument);
}

// The frame on show ends equal to the new one either way; the areas are what a backend
// repaints, so a row copied but not named (or named but not copied) would show stale pixels.
TEST(TakeFrame, ShowsTheNewFrameAndNamesWhatChanged) {
    Frame shown{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 0)};
    Frame next = shown;
    next.rgba[(2 * 16 + 5) * 4] = 0xAA;
    next.rgba[(6 * 16 + 9) * 4 + 2] = 0x55;
    const FrameUpdate update = takeFrame(shown, next);
    EXPECT_FALSE(update.newSize);
    EXPECT_EQ(update.areas, (std::vector<PixelRect>{{5, 2, 1, 1}, {9, 6, 1, 1}}));
    EXPECT_EQ(shown.rgba, next.rgba);
    // The first call made shown equal to next, so the same frame again has nothing to repaint.
    EXPECT_TRUE(takeFrame(shown, next).areas.empty());

    // Another width is accepted here, unlike in changedAreas: newSize is set and shown takes over
    // the new dimensions and pixels.
    const Frame wider{32, 8, std::vector<std::uint8_t>(32 * 8 * 4, 7)};
    const FrameUpdate resized = takeFrame(shown, wider);
    EXPECT_TRUE(resized.newSize);
    EXPECT_EQ(shown.width, 32);
    EXPECT_EQ(shown.rgba, wider.rgba);
}

}  // namespace
