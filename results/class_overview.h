#pragma once
#include <array>
#include <string>
#include <vector>

#include "lesson_measuring/measuring_results.h"
#include "results/results_reading.h"

// What the class overview shows, from any number of results files: every line once (a line
// found twice, in a copy or a file given twice, counts once), sorted by pupil and date; the
// class's average per DEEL of lesson 2; per measure of lesson 3 the deviations from the
// reference and how many got it right; and what could not be counted.
struct LessonTwoAverages {
    int lines = 0;
    std::array<double, 3> deel{};  // good answers, of 10
    double mark = 0;
};

struct MeasurePosition {
    std::vector<double> deviations;  // entry minus reference, mm, of each line with an entry, in order
    int right = 0;
    int lines = 0;
    double reference = 0;  // the reference most lines have here
};

struct ClassOverview {
    std::vector<ResultsRecord> records;
    std::vector<std::string> problems;
    int files = 0;
    int duplicates = 0;
    LessonTwoAverages lessonTwo;
    int lessonThreeLines = 0;
    std::array<MeasurePosition, kMeasureCount> lessonThree;
};

ClassOverview BuildClassOverview(std::vector<ResultsReading> readings);

// Who a line is about: the name the pupil typed, or else the account.
const std::string& PupilOf(const ResultsRecord& record);

// Every line of the overview as one results file in this layout.
std::string CombinedResultsCsv(const ClassOverview& overview);
