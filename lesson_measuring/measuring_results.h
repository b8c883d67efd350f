#pragma once
#include <array>
#include <functional>
#include <string>

#include "lesson_measuring/tolerance.h"

// Ten sizes in millimetres; measure k is at index k - 1.
using MeasureSeries = std::array<float, 10>;

constexpr int kMeasureCount = 10;

// What the lesson knows about the ten measures: the teacher's sizes, the pupil's sizes as
// typed and as numbers, the verdict given when each was entered and the number of wrong
// ones. The table and the graph only read it, so they show the verdicts the pupil was told.
struct MeasuringResults {
    MeasureSeries ReferenceSizes{};
    MeasureSeries MeasuredSizes{};
    std::array<std::string, kMeasureCount> EntryTexts{};
    std::array<Verdict, kMeasureCount> Verdicts{};
    float ErrorCount = 0;
};

// Judges the entry as typed against its reference, then stores it, its verdict and the
// count; the stored single-precision size is never judged again.
Verdict RecordMeasure(MeasuringResults& results, int measureIndex, double entered);

// The mark of the table: 10 for no errors, 0 when all ten are wrong.
inline float MeasuringMark(const MeasuringResults& results) { return 10 - results.ErrorCount; }

// Told once, as the output menu first appears; whoever keeps results listens, and returns a
// note for the teacher to see where the code is typed (empty: nothing to say).
using MeasuringReport = std::function<std::string(const MeasuringResults&)>;
