#pragma once
#include <array>

// Ten sizes in millimetres; measure k is at index k - 1.
using MeasureSeries = std::array<float, 10>;

constexpr int kMeasureCount = 10;

// What the lesson knows about the ten measures: the teacher's sizes, the pupil's sizes and
// the number of wrong ones. The table and the graph only read it.
struct MeasuringResults {
    MeasureSeries ReferenceSizes{};
    MeasureSeries MeasuredSizes{};
    float ErrorCount = 0;
};
