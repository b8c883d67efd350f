#pragma once
#include <array>

#include "lesson_measuring/tolerance.h"

// Ten sizes in millimetres; measure k is at index k - 1.
using MeasureSeries = std::array<float, 10>;

constexpr int kMeasureCount = 10;

// What the lesson knows about the ten measures: the teacher's sizes, the pupil's sizes, the
// verdict given when each was entered and the number of wrong ones. The table and the graph
// only read it, so they show the verdicts the pupil was told.
struct MeasuringResults {
    MeasureSeries ReferenceSizes{};
    MeasureSeries MeasuredSizes{};
    std::array<Verdict, 10> Verdicts{};
    float ErrorCount = 0;
};

// Judges the entry as typed against its reference, then stores it, its verdict and the
// count; the stored single-precision size is never judged again.
Verdict RecordMeasure(MeasuringResults& results, int measureIndex, double entered);
