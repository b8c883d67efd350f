/*
 * Draws measures until one is new to the current exercise, then stores it in state.MeasureList for
 * later questions to check against.
 */
#include "lesson_reading/new_measure.h"

#include <algorithm>
#include <cmath>

float DrawNewMeasure(Display& display, const float* askedBegin, const float* askedEnd,
                     const std::function<float()>& draw) {
    for (;;) {
        const float measure = draw();
        if (std::find(askedBegin, askedEnd, measure) == askedEnd) return measure;
        display.waitSeconds(0.01);
    }
}

float AskNewMeasure(Display& display, ReadingState& state, int firstAsked, const std::function<float()>& draw) {
    const auto index = static_cast<int>(std::lround(state.ExerciseIndex));
    const float* asked = state.MeasureList.data();
    // On an exercise's first question index equals firstAsked, so the range is empty and the first
    // draw is accepted.
    const float measure = DrawNewMeasure(display, asked + firstAsked, asked + index, draw);
    state.MeasureList[index] = measure;
    return measure;
}
