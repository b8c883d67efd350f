#pragma once
#include <functional>

// What the quiz's results page counts.
struct NamesScore {
    float QuizWrong = 0;
    float QuizGood = 0;
};

// Told each time the results page appears, also before a start over; whoever keeps results
// listens.
using NamesReport = std::function<void(const NamesScore&)>;
