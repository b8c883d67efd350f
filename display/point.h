#pragma once
#include <cmath>

// A screen point; fractional coordinates are rounded to the nearest pixel when drawn.
struct Point {
    double x = 0;
    double y = 0;
};

// The pixel a coordinate falls on: the nearest, halves rounded up.
inline int pixelOf(double v) { return static_cast<int>(std::floor(v + 0.5)); }
