#include "display/backend/scaling/changed_areas.h"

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

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

class ChangedAreas : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreas, OneBoxPerRunOfChangedRows) {
    const Frame before{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 0)};
    Frame after = before;
    for (const Change& change : GetParam().changes)
        after.rgba[(static_cast<std::size_t>(change.y) * 16 + change.x) * 4 + 1] = 0xAA;
    const std::vector<PixelRect> areas = changedAreas(before, after);
    ASSERT_EQ(areas.size(), GetParam().areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PixelRect& got = areas[i];
        EXPECT_EQ(got, GetParam().areas[i])
            << "area " << i << " is " << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
}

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

}  // namespace
