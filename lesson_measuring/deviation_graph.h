#pragma once
#include "display/display.h"
#include "lesson_measuring/measuring_results.h"

// One bar of the DeviationGraph: its length in pixels below the zero line (negative: above,
// for a measure that is too large) and its colour in the four-colour mode.
struct DeviationBar {
    float length;
    int colour;
};

// 500 pixels per millimetre; cyan for a right measure, magenta for a wrong one, white when
// clipped at 52 pixels.
DeviationBar DeviationBarOf(float reference, float measured, Verdict verdict);

// DeviationGraph: the bars of the ten measures on a +-0.10 mm grid in the 320x200 mode, with
// a legend; returns after the space bar.
void ShowDeviationGraph(Display& display, const MeasuringResults& results);
