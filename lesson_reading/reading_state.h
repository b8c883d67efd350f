#pragma once
#include <array>

#include "display/image.h"

// What the pages of lesson 2 share. All zero at the start: a fresh lesson object is built
// for every run.
struct ReadingState {
    float ExerciseIndex = 0;
    std::array<float, 11> MeasureList{};
    float RulerGood = 0;
    float RulerWrong = 0;
    float DrumGood = 0;
    float DrumWrong = 0;
    float ArrowX = 0;
    float DrumTop = 0;

    // The setting exercise.
    float DrumEdgeX = 0;
    float SettingQuestion = 0;
    std::array<float, 11> TargetList{};
    float SettingGood = 0;
    float SettingWrong = 0;

    Image SleeveImage;
    Image DrumWindow;
    Image RulerArrow;  // captured with the ruler figure, placed on the drum's first page too
};
