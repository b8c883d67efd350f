#pragma once

// How far a measure may lie from its reference and still count as right.
constexpr float Tolerance = 0.021f;

enum class Verdict { Right, TooLarge, TooSmall };

// The bounds are summed in double precision from the two single-precision values, so the
// entered double and the stored float judge alike at the edges (9.871 against 9.85 is right
// either way).
inline Verdict JudgeMeasure(double measured, float reference) {
    if (measured > static_cast<double>(reference) + static_cast<double>(Tolerance)) return Verdict::TooLarge;
    if (measured < static_cast<double>(reference) - static_cast<double>(Tolerance)) return Verdict::TooSmall;
    return Verdict::Right;
}
