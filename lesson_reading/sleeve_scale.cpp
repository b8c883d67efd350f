/*
 * Lays out the scale from kSleeveZeroX: whole-millimetre ticks above the reading line,
 * half-millimetre ticks below it, then the line and its numbers.
 */
#include "lesson_reading/sleeve_scale.h"

namespace {
constexpr int kSleeveEndX = kSleeveZeroX + 25 * kSleevePixelsPerMm;
constexpr int kHalfMm = kSleevePixelsPerMm / 2;
}  // namespace

void DrawSleeveScale(Display& display) {
    for (int x = kSleeveZeroX; x <= kSleeveEndX; x += kSleevePixelsPerMm) {
        const bool fifthMm = (x - kSleeveZeroX) % (5 * kSleevePixelsPerMm) == 0;
        display.drawLine({double(x), fifthMm ? 9.0 : 14.0}, {double(x), 19});
    }
    // The first half tick is at x = 385 (0.5 mm), the last at 625 (24.5 mm).
    for (int x = kSleeveZeroX + kHalfMm; x < kSleeveEndX; x += kSleevePixelsPerMm) {
        display.drawLine({double(x), 21}, {double(x), 25});
    }
    display.drawLine({kSleeveZeroX, 20}, {kSleeveEndX, 20});
    // Each number stands over its long tick.
    display.printAt(1, 48, "0     5     10    15     20    25", true);
}
