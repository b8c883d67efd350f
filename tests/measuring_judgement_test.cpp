#include <gtest/gtest.h>

#include "display/keys.h"
#include "display/screen_text.h"
#include "lesson_measuring/deviation_graph.h"
#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/results_table.h"
#include "lesson_measuring/tolerance.h"
#include "tests/display_test_support.h"

namespace {

constexpr int cyan = 1;
constexpr int magenta = 2;
constexpr int white = 3;

struct JudgeCase {
    double measured;
    float reference;
    Verdict verdict;
};

// The entry is judged as typed, in double precision, against bounds summed from the two
// single-precision values.
TEST(MeasureJudgement, AcceptsWithinTheToleranceAsEntered) {
    const JudgeCase cases[] = {
        {24.83, 24.85f, Verdict::Right},    {24.87, 24.85f, Verdict::Right},    {24.82, 24.85f, Verdict::TooSmall},
        {24.88, 24.85f, Verdict::TooLarge}, {9.871, 9.85f, Verdict::Right},     {9.8291, 9.85f, Verdict::Right},
        {9.829, 9.85f, Verdict::TooSmall},  // as a float it would lie inside the band
        {9.8715, 9.85f, Verdict::TooLarge}, {9.8285, 9.85f, Verdict::TooSmall}, {24.85, 24.85f, Verdict::Right},
        {24.8, 24.85f, Verdict::TooSmall},  {0, 24.85f, Verdict::TooSmall},     {0, 0.02f, Verdict::Right},
        {124.7, 24.85f, Verdict::TooLarge},
    };
    for (const JudgeCase& c : cases)
        EXPECT_EQ(JudgeMeasure(c.measured, c.reference), c.verdict) << c.measured << " against " << c.reference;
}

struct BarCase {
    float measured;
    Verdict verdict;
    float length;
    int colour;
};

TEST(DeviationBars, ColourByTheVerdictAndClipAtTheUnequalLimits) {
    const BarCase cases[] = {
        {24.85f, Verdict::Right, 0, cyan},
        {24.87f, Verdict::Right, -10.0f, cyan},
        {24.871f, Verdict::Right, -10.5f, cyan},  // beyond 10.1 pixels, yet right
        {24.88f, Verdict::TooLarge, -15.0f, magenta},
        {24.75f, Verdict::TooSmall, 50.0f, magenta},  // 50.0002: not beyond 50.1
        {24.74f, Verdict::TooSmall, 52, white},
        {24.95f, Verdict::TooLarge, -52, white},  // -50.0002: beyond -50
        {0, Verdict::TooSmall, 52, white},
    };
    for (const BarCase& c : cases) {
        const DeviationBar bar = DeviationBarOf(24.85f, c.measured, c.verdict);
        EXPECT_NEAR(bar.length, c.length, 0.001) << c.measured;
        EXPECT_EQ(bar.colour, c.colour) << c.measured;
    }
}

// Entries at the edges of the band, some of which a float or the graph's pixel band would
// judge otherwise: the table's verdicts, its error count and the bar colours all follow the
// verdict the pupil was given after the entry.
TEST(MeasureJudgement, TableGraphAndErrorCountAgreeAtTheToleranceEdges) {
    const double entries[] = {9.829, 9.871, 9.8291, 9.8709, 9.8715, 9.8285, 9.83, 9.87, 9.88, 0};
    const Verdict expected[] = {Verdict::TooSmall, Verdict::Right,    Verdict::Right, Verdict::Right,
                                Verdict::TooLarge, Verdict::TooSmall, Verdict::Right, Verdict::Right,
                                Verdict::TooLarge, Verdict::TooSmall};
    MeasuringResults results;
    results.ReferenceSizes.fill(9.85f);
    for (int k = 1; k <= kMeasureCount; ++k)
        EXPECT_EQ(RecordMeasure(results, k, entries[k - 1]), expected[k - 1]) << entries[k - 1];
    EXPECT_EQ(results.ErrorCount, 5);

    TestDisplay table;
    table.backend.queueKey(kSpaceKey);
    ShowResultsTable(table.display, results);
    TestDisplay graph;
    graph.backend.queueKey(kSpaceKey);
    ShowDeviationGraph(graph.display, results);

    int marked = 0;
    for (int k = 1; k <= kMeasureCount; ++k) {
        const std::string column = screenText(table.display.screen(), 6 + k, 40, 9);
        const int colour = graph.at(80 + 20 * k, 60);
        switch (expected[k - 1]) {
        case Verdict::Right:
            EXPECT_EQ(column, "         ") << k;
            EXPECT_EQ(colour, cyan) << k;
            break;
        case Verdict::TooSmall:
            EXPECT_EQ(column, "Te klein.") << k;
            EXPECT_NE(colour, cyan) << k;
            break;
        case Verdict::TooLarge:
            EXPECT_EQ(column, "Te groot.") << k;
            EXPECT_NE(colour, cyan) << k;
            break;
        }
        marked += column != "         ";
    }
    EXPECT_EQ(marked, 5);
    EXPECT_EQ(screenText(table.display.screen(), 20, 5, 21), "Aantal fout(en) :  5 ");
    EXPECT_EQ(screenText(table.display.screen(), 22, 5, 21), "         Cijfer :  5 ");
    EXPECT_EQ(graph.at(80 + 20 * 10, 60), white);
}

// Reference sizes at the ends of what the file accepts, against the keypad's widest entries:
// a size too wide for "###.##" grows by its "%" and digits, yet no row runs into the next
// column, and the graph's bars stay clipped in their own lanes.
TEST(ResultsTable, AcceptedSizesAndKeypadEntriesKeepTheirColumns) {
    const float references[] = {999.99f, 0.01f, 999.999f, 0.01f, 999.99f, 0, -2.5f, 1000, 12345.678f, -999999};
    const double entries[] = {99999, 12345, 0, 0.001, 999.99, 0.01, 24.85, 1000, 12345.68, 0};
    MeasuringResults results;
    for (int k = 1; k <= kMeasureCount; ++k) {
        results.ReferenceSizes[k - 1] = references[k - 1];
        RecordMeasure(results, k, entries[k - 1]);
    }

    TestDisplay table;
    table.backend.queueKey(kSpaceKey);
    ShowResultsTable(table.display, results);
    const auto text = [&table](int row, int column, std::size_t length) {
        return screenText(table.display.screen(), row, column, length);
    };
    EXPECT_EQ(text(7, 1, 80), "       999.99 mm.     %99999.00 mm.    Te groot." + std::string(32, ' '));
    EXPECT_EQ(text(8, 1, 48), "         0.01 mm.     %12345.00 mm.    Te groot.");
    EXPECT_EQ(text(9, 1, 48), "       %1000.00 mm.     0.00 mm.       Te klein.");
    EXPECT_EQ(text(10, 1, 48), "         0.01 mm.       0.00 mm.                ");
    EXPECT_EQ(text(11, 1, 48), "       999.99 mm.     999.99 mm.                ");
    EXPECT_EQ(text(12, 1, 48), "         0.00 mm.       0.01 mm.                ");
    EXPECT_EQ(text(13, 1, 48), "        -2.50 mm.      24.85 mm.       Te groot.");
    EXPECT_EQ(text(14, 1, 48), "       %1000.00 mm.   %1000.00 mm.              ");
    EXPECT_EQ(text(15, 1, 48), "       %12345.68 mm.  %12345.68 mm.             ");
    EXPECT_EQ(text(16, 1, 80), "       %-999999.00 mm.  0.00 mm.       Te groot." + std::string(32, ' '));

    TestDisplay graph;
    graph.backend.queueKey(kSpaceKey);
    ShowDeviationGraph(graph.display, results);
    for (int k = 1; k <= kMeasureCount; ++k) {
        const int lane = 80 + 20 * k;
        const bool clipped = k <= 3 || k == 7 || k == 10;
        const bool down = k == 3;
        if (clipped) {
            EXPECT_EQ(graph.at(lane, down ? 112 : 8), white) << k;
            EXPECT_NE(graph.at(lane, down ? 113 : 7), white) << k;
        }
        // Between two lanes, away from the grid's lines, no bar is drawn.
        for (const int y : {9, 33, 57, 63, 87, 111}) EXPECT_EQ(graph.at(lane + 9, y), 0) << k << " at " << y;
    }
}

}  // namespace
