#include <gtest/gtest.h>

#include "lesson_measuring/deviation_graph.h"
#include "lesson_measuring/tolerance.h"

namespace {

struct JudgeCase {
    double measured;
    float reference;
    Verdict verdict;
};

// The entry is judged as typed (double) after each measure and as stored (float) in the
// table: both must agree, also at the edges of the band.
TEST(MeasureJudgement, AcceptsWithinTheToleranceAsEnteredAndAsStored) {
    const JudgeCase cases[] = {
        {24.83, 24.85f, Verdict::Right},    {24.87, 24.85f, Verdict::Right},
        {24.82, 24.85f, Verdict::TooSmall}, {24.88, 24.85f, Verdict::TooLarge},
        {9.871, 9.85f, Verdict::Right},     {9.8291, 9.85f, Verdict::Right},
        {9.8715, 9.85f, Verdict::TooLarge}, {9.8285, 9.85f, Verdict::TooSmall},
        {24.85, 24.85f, Verdict::Right},    {24.8, 24.85f, Verdict::TooSmall},
        {0, 24.85f, Verdict::TooSmall},     {0, 0.02f, Verdict::Right},
        {124.7, 24.85f, Verdict::TooLarge},
    };
    for (const JudgeCase& c : cases) {
        EXPECT_EQ(JudgeMeasure(c.measured, c.reference), c.verdict)
            << c.measured << " against " << c.reference;
        EXPECT_EQ(JudgeMeasure(static_cast<float>(c.measured), c.reference), c.verdict)
            << "stored " << c.measured << " against " << c.reference;
    }
}

struct BarCase {
    float measured;
    float length;
    int colour;
};

TEST(DeviationBars, ColourByTheBandAndClipAtTheUnequalLimits) {
    constexpr int cyan = 1;
    constexpr int magenta = 2;
    constexpr int white = 3;
    const BarCase cases[] = {
        {24.85f, 0, cyan},        {24.87f, -10.0f, cyan}, {24.88f, -15.0f, magenta},
        {24.75f, 50.0f, magenta},                        // 50.0002: not beyond 50.1
        {24.74f, 52, white},      {24.95f, -52, white},  // -50.0002: beyond -50
        {0, 52, white},
    };
    for (const BarCase& c : cases) {
        const DeviationBar bar = DeviationBarOf(24.85f, c.measured);
        EXPECT_NEAR(bar.length, c.length, 0.001) << c.measured;
        EXPECT_EQ(bar.colour, c.colour) << c.measured;
    }
}

}  // namespace
