#include "lesson_reading/new_measure.h"

#include <algorithm>

float DrawNewMeasure(Display& display, const float* askedBegin, const float* askedEnd,
                     const std::function<float()>& draw) {
    for (;;) {
        const float measure = draw();
        if (std::find(askedBegin, askedEnd, measure) == askedEnd) return measure;
        display.waitSeconds(0.01);
    }
}
