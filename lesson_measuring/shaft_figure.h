#pragma once
#include "display/display.h"
#include "lesson_measuring/measuring_state.h"

// The stepped shaft that stands on the pupil's table, with its dash-dot centre line: drawn
// on the cleared 640x200 screen.
void DrawShaftFigure(Display& display);

// state.ShaftImage: the unmarked shaft, captured once and put back before every measure.
void CaptureShaftImage(Display& display, MeasuringState& state);
void RestoreShaftImage(Display& display, const MeasuringState& state);

// The dimension mark (MeasureMark) on the diameter of segment measureIndex (1-10).
void DrawMeasureMark(Display& display, int measureIndex);
