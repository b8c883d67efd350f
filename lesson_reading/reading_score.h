#pragma once
#include <functional>
#include <string>

// Questions in each of the three exercises.
inline constexpr int kExerciseQuestions = 10;

// The mark of the results page: a ten for no errors, never below 1.
inline constexpr float kHighestReadingMark = 10;
inline constexpr float kLowestReadingMark = 1;

// What the results page shows: the good answers of the three exercises and the mark.
struct ReadingScore {
    float RulerGood = 0;
    float DrumGood = 0;
    float SettingGood = 0;
    float Mark = 0;
};

// Told once, as the results page first appears; whoever keeps results listens, and returns a
// note for the teacher to see where the code is typed (empty: nothing to say).
using ReadingReport = std::function<std::string(const ReadingScore&)>;
