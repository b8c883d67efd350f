/*
 * Checks the scaler against a slow floating-point model, and checks that redrawing one area agrees
 * with redrawing the whole output. Frames from noise go through scaleAll into 32-bit pixels, while
 * sampleAt works out, one axis at a time, which picture pixels an output pixel mixes and how much.
 * Two parameterised suites run these checks over lists of sizes. The closing tests cover areas
 * that no output pixel samples and a frame whose size differs from the scaler's.
 */
#include "display/backend/scaling/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A picture of unrelated colours, so that taking any wrong neighbour shows.
Frame noise(int width, int height, std::uint32_t seed) {
    Frame frame{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < frame.rgba.size(); ++i) {
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same picture on each run. The
        // top byte is used because the low bits of such a generator repeat after few steps.
        seed = seed * 1664525u + 1013904223u;
        frame.rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(seed >> 24);
    }
    return frame;
}

// One axis of the two-step scaling done literally: the whole-multiple picture by nearest,
// then a linear sample at the output pixel's centre. Gives the two picture indices and
// the second one's weight.
struct Sample {
    int first;
    int second;
    double weight;
};
Sample sampleAt(int output, int source, int i) {
    // Rounds the division up, so the linear step shrinks or keeps the size: 200 rows to 768 give a
    // multiple of 4 and 800 rows in between, while 640 columns to 400 give 1.
    const int multiple = std::max(1, (output + source - 1) / source);
    const int between = multiple * source;
    // The halves are there because samples sit at pixel centres. With 200 rows to 768, output row
    // 3 lands at 3.5 * 800 / 768 - 0.5 = 3.146, so it mixes in-between rows 3 and 4, which are
    // picture rows 0 and 1, with weight 0.146 on the second. The clamp keeps the outermost pixels
    // from sampling beyond the picture.
    const double u = std::clamp((i + 0.5) * between / output - 0.5, 0.0, between - 1.0);
    const int at = static_cast<int>(std::floor(u));
    const int next = std::min(at + 1, between - 1);
    return Sample{at / multiple, next / multiple, u - at};
}

std::vector<std::uint32_t> scaleAll(const PictureScaler& scaler, const Frame& frame, int width, int height,
                                    const PixelLayout& layout) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    scaler.scale(frame, PixelRect{0, 0, width, height}, reinterpret_cast<std::uint8_t*>(out.data()), width * 4, layout);
    return out;
}

struct ScaleCase {
    int sourceWidth, sourceHeight, outputWidth, outputHeight;
    PixelLayout layout;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it in failure
// output, instead of dumping the struct's bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.sourceWidth << "x" << c.sourceHeight << "_to_" << c.outputWidth << "x" << c.outputHeight;
}

class PictureScaling : public testing::TestWithParam<ScaleCase> {};

TEST_P(PictureScaling, MatchesNearestToAWholeMultipleThenLinearDown) {
    const ScaleCase& c = GetParam();
    const Frame frame = noise(c.sourceWidth, c.sourceHeight, 7);
    const PictureScaler scaler(c.sourceWidth, c.sourceHeight, c.outputWidth, c.outputHeight);
    const auto out = scaleAll(scaler, frame, c.outputWidth, c.outputHeight, c.layout);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<double>(frame.rgba[(static_cast<std::size_t>(y) * c.sourceWidth + x) * 4 + channel]);
    };
    const int shifts[] = {c.layout.redShift, c.layout.greenShift, c.layout.blueShift};
    int wrong = 0;
    for (int y = 0; y < c.outputHeight && wrong < 5; ++y) {
        const Sample row = sampleAt(c.outputHeight, c.sourceHeight, y);
        for (int x = 0; x < c.outputWidth && wrong < 5; ++x) {
            const Sample column = sampleAt(c.outputWidth, c.sourceWidth, x);
            const std::uint32_t pixel = out[static_cast<std::size_t>(y) * c.outputWidth + x];
            // A pixel inside one picture pixel's band keeps its colour exactly: crisp edges.
            const bool single = row.first == row.second && column.first == column.second;
            for (int ch = 0; ch < 3; ++ch) {
                const auto blendRow = [&](int sy) {
                    return at(column.first, sy, ch) * (1 - column.weight) + at(column.second, sy, ch) * column.weight;
                };
                const double expected = blendRow(row.first) * (1 - row.weight) + blendRow(row.second) * row.weight;
                const double got = (pixel >> shifts[ch]) & 0xFF;
                if (std::abs(got - expected) > (single ? 0.0 : 1.0)) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " channel " << ch << ": " << got << " instead of "
                                  << expected;
                    ++wrong;
                }
            }
            if ((pixel & c.layout.fixedBits) != c.layout.fixedBits) {
                ADD_FAILURE() << "pixel " << x << "," << y << " lacks the fixed bits";
                ++wrong;
            }
        }
    }
}

// An area scaled by itself, as a change is, gives the pixels the whole picture has there.
TEST_P(PictureScaling, AnAreaAloneGetsThePixelsOfTheWhole) {
    const ScaleCase& c = GetParam();
    const Frame frame = noise(c.sourceWidth, c.sourceHeight, 11);
    const PictureScaler scaler(c.sourceWidth, c.sourceHeight, c.outputWidth, c.outputHeight);
    const auto whole = scaleAll(scaler, frame, c.outputWidth, c.outputHeight, c.layout);
    // At 1024x768 this gives 512x256 pixels from (341, 154), so a scaler that ignored the offset
    // would fail. At 1x1 the extra row puts y at 1, past the only row, and the test is skipped.
    const PixelRect area{c.outputWidth / 3, c.outputHeight / 5 + 1, std::max(1, c.outputWidth / 2),
                         std::max(1, c.outputHeight / 3)};
    if (area.y + area.height > c.outputHeight) GTEST_SKIP() << "no room for an area";
    std::vector<std::uint32_t> part(static_cast<std::size_t>(area.width) * area.height);
    // The part is packed tightly: its first pixel goes to the start of the buffer, and the row
    // step is the area's width, not the output's.
    scaler.scale(frame, area, reinterpret_cast<std::uint8_t*>(part.data()), area.width * 4, c.layout);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ASSERT_EQ(part[static_cast<std::size_t>(y) * area.width + x],
                      whole[static_cast<std::size_t>(area.y + y) * c.outputWidth + area.x + x])
                << "pixel " << area.x + x << "," << area.y + y;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureScaling,
    testing::Values(ScaleCase{640, 200, 1024, 768, {}},                      // a 1024x768 screen
                    ScaleCase{320, 200, 1024, 768, {0, 8, 16, 0xFF000000}},  // medium resolution, RGBA bytes
                    ScaleCase{640, 200, 1280, 800, {}},                      // whole multiples: nearest only
                    ScaleCase{640, 200, 1280, 960, {}},                      // the window
                    ScaleCase{640, 200, 1440, 1080, {24, 16, 8, 0xFF}},      // a 1920x1080 screen
                    ScaleCase{640, 200, 400, 300, {}},                       // smaller than the picture
                    ScaleCase{640, 200, 1, 1, {}}));

struct AreaCase {
    int outputWidth, outputHeight;
    PixelRect changed;  // in the 640x200 picture
};

void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.changed.width << "x" << c.changed.height << "_at_" << c.changed.x << "," << c.changed.y << "_to_"
         << c.outputWidth << "x" << c.outputHeight;
}

class ChangedOutputArea : public testing::TestWithParam<AreaCase> {};

// Redrawing only the output area of a change must give the whole new picture, and the
// area must not be much larger than what really changed.
TEST_P(ChangedOutputArea, CoversEveryOutputPixelThatChanges) {
    const AreaCase& c = GetParam();
    const Frame before = noise(640, 200, 3);
    Frame after = before;
    for (int y = c.changed.y; y < c.changed.y + c.changed.height; ++y)
        for (int x = c.changed.x; x < c.changed.x + c.changed.width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                std::uint8_t& value = after.rgba[(static_cast<std::size_t>(y) * 640 + x) * 4 + ch];
                // Moves each changed channel by at least 128, for example 127 to 255 and 128 to 0,
                // so the change shows even where the pixel has a small share in a blend.
                value = value < 128 ? 255 : 0;
            }
    const PictureScaler scaler(640, 200, c.outputWidth, c.outputHeight);
    const auto full = scaleAll(scaler, after, c.outputWidth, c.outputHeight, {});
    auto patched = scaleAll(scaler, before, c.outputWidth, c.outputHeight, {});

    const PixelRect area = scaler.outputArea(c.changed);
    ASSERT_FALSE(area.empty());
    // These bounds are asserted, not just expected, because the area later becomes a raw write
    // position in patched.
    ASSERT_GE(area.x, 0);
    ASSERT_GE(area.y, 0);
    ASSERT_LE(area.x + area.width, c.outputWidth);
    ASSERT_LE(area.y + area.height, c.outputHeight);
    PixelRect differing{c.outputWidth, c.outputHeight, 0, 0};
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < c.outputHeight; ++y)
        for (int x = 0; x < c.outputWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * c.outputWidth + x;
            if (full[i] == patched[i]) continue;
            differing.x = std::min(differing.x, x);
            differing.y = std::min(differing.y, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    // Each edge gets two checks: the area must reach the outermost differing pixel, and may go at
    // most one pixel beyond it.
    EXPECT_GE(differing.x, area.x);
    EXPECT_GE(area.x, differing.x - 1);
    EXPECT_GE(differing.y, area.y);
    EXPECT_GE(area.y, differing.y - 1);
    EXPECT_LE(right, area.x + area.width - 1);
    EXPECT_LE(area.x + area.width - 1, right + 1);
    EXPECT_LE(bottom, area.y + area.height - 1);
    EXPECT_LE(area.y + area.height - 1, bottom + 1);

    // Writes into the old picture in place: the pointer is at the area's first pixel and the row
    // step is that of the whole output. Equality with full then shows that nothing outside the
    // area needed redrawing.
    scaler.scale(after, area,
                 reinterpret_cast<std::uint8_t*>(&patched[static_cast<std::size_t>(area.y) * c.outputWidth + area.x]),
                 c.outputWidth * 4, {});
    EXPECT_EQ(patched, full);
}

// In the one-column case, 640 columns triple to 1920, so picture column 320 becomes 960 to 962.
// Output columns 720 to 722 sample there, the last one mixing in column 321 as well.
INSTANTIATE_TEST_SUITE_P(Changes, ChangedOutputArea,
                         testing::Values(AreaCase{1024, 768, {0, 0, 1, 1}},        // top-left corner
                                         AreaCase{1024, 768, {639, 199, 1, 1}},    // bottom-right corner
                                         AreaCase{1024, 768, {144, 176, 144, 7}},  // a blinking line of text
                                         AreaCase{1280, 800, {5, 9, 3, 2}},        // whole multiples
                                         AreaCase{1440, 1080, {320, 100, 1, 50}},  // one column
                                         AreaCase{400, 300, {100, 50, 8, 8}}));    // smaller than the picture

TEST(PictureScaler, PicturePixelsThatNoOutputPixelSamplesHaveNoArea) {
    // A quarter of the size: output pixel i blends picture pixels 4i+1 and 4i+2.
    const PictureScaler scaler(640, 200, 160, 50);
    EXPECT_TRUE(scaler.outputArea(PixelRect{0, 1, 1, 1}).empty());
    EXPECT_TRUE(scaler.outputArea(PixelRect{3, 1, 1, 1}).empty());
    // Columns 1 to 4 reach only output column 0, since output column 1 samples 5 and 6. In the
    // next check, 2 to 5 touches outputs 0 and 1 on both axes, hence 2x2.
    EXPECT_EQ(scaler.outputArea(PixelRect{1, 1, 4, 1}), (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(scaler.outputArea(PixelRect{2, 2, 4, 4}), (PixelRect{0, 0, 2, 2}));
}

TEST(PictureScaler, RefusesAFrameOfAnotherSize) {
    const PictureScaler scaler(640, 200, 1024, 768);
    // One output row of 1024 pixels, matching the 4096-byte step. The area is a single pixel that
    // fits, so the frame's width of 320 is what must cause the exception.
    std::vector<std::uint32_t> out(1024);
    EXPECT_THROW(
        scaler.scale(noise(320, 200, 1), PixelRect{0, 0, 1, 1}, reinterpret_cast<std::uint8_t*>(out.data()), 4096, {}),
        std::invalid_argument);
}

}  // namespace
