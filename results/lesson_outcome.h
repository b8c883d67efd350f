#pragma once
#include <functional>
#include <string>
#include <vector>

#include "results/lesson_reports.h"

// One question group of a lesson as a learning platform records it: what the pupil gave,
// what was right, and whether the lesson judged it right.
struct LessonInteraction {
    std::string id;               // letters, digits and _ only
    std::string studentResponse;  // a decimal number, or empty when none was typed
    std::string correctResponse;  // a decimal number
    bool correct = false;
};

// A finished lesson's score out of 100, rounded to hundredths, with its question groups.
struct LessonOutcome {
    int lesson = 0;
    double score = 0;
    std::string scoreText;  // the score with at most two decimals and a point: 85.71, 100
    std::vector<LessonInteraction> interactions;
};

// The score from which a lesson counts as passed, unless the school sets its own.
inline constexpr int kDefaultMasteryScore = 55;

// Lesson 1 by the errors its results page counts, of its seven questions.
LessonOutcome NamesOutcome(const NamesScore& score);
// Lesson 2 by its mark times ten, one interaction per exercise (DEEL): the good answers of ten.
LessonOutcome ReadingOutcome(const ReadingScore& score);
// Lesson 3 by its right measures times ten, one interaction per measure.
LessonOutcome MeasuringOutcome(const MeasuringResults& results);

// Reports that hand each lesson's outcome to tell, at the moments the lessons report.
LessonReports OutcomeReports(std::function<void(const LessonOutcome&)> tell);

// Reports that tell both, first then second; of lessons 2 and 3's notes for the teacher, the
// first that says something.
LessonReports BothReports(const LessonReports& first, const LessonReports& second);
