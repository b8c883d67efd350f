/*
 * Converts each lesson's own result into a score out of 100 with its question groups, and joins
 * listeners for those results. The three Outcome functions share outcomeOf for the rounding and
 * the score text; those for lessons 2 and 3 then append their interactions. OutcomeReports wraps
 * one callback in the reports the lessons call, and BothReports merges two such sets, so that one
 * finished lesson reaches two listeners.
 */
#include "results/lesson_outcome.h"

#include <cmath>
#include <cstdio>

#include "lesson_names/part_names.h"
#include "results/shortest_decimal.h"

namespace {

LessonOutcome outcomeOf(int lesson, double outOf100) {
    const double score = std::round(outOf100 * 100) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", score);
    std::string scoreText = text;
    // At most two decimals, and no trailing zeros: 85.7, 100.
    scoreText.erase(scoreText.find_last_not_of('0') + 1);
    // 100.00 has become "100." by now: the point kept the erasing away from the zeros of 100
    // itself, and goes last.
    if (scoreText.back() == '.') scoreText.pop_back();
    return {lesson, score, scoreText, {}};
}

// A typed entry is a number when it has a digit; "." and nothing typed are none.
std::string responseOf(const std::string& entry) {
    return entry.find_first_of("0123456789") == std::string::npos ? "" : entry;
}

// Tells both in turn; of their notes for the teacher, the first that says something.
template <typename Score>
std::function<std::string(const std::string&, const Score&)> both(
    const std::function<std::string(const std::string&, const Score&)>& first,
    const std::function<std::string(const std::string&, const Score&)>& second) {
    // When both are empty the result is empty too, so it still reads as nobody listening.
    if (!first) return second;
    if (!second) return first;
    return [first, second](const std::string& pupil, const Score& score) {
        // Both calls come before the choice, so the second is told even when the first has a note.
        const std::string note = first(pupil, score);
        const std::string other = second(pupil, score);
        return note.empty() ? other : note;
    };
}

NamesReport bothNames(const NamesReport& first, const NamesReport& second) {
    if (!first) return second;
    if (!second) return first;
    return [first, second](const NamesScore& score) {
        first(score);
        second(score);
    };
}

}  // namespace

LessonOutcome NamesOutcome(const NamesScore& score) {
    // The cast makes the division a floating one: one error of seven gives 600 / 7, which
    // outcomeOf rounds to 85.71.
    return outcomeOf(1, (kPartNameCount - static_cast<double>(score.QuizWrong)) * 100 / kPartNameCount);
}

LessonOutcome ReadingOutcome(const ReadingScore& score) {
    LessonOutcome outcome = outcomeOf(2, static_cast<double>(score.Mark) * 10);
    const std::string all = std::to_string(kExerciseQuestions);
    int part = 1;
    // The order of this list decides the number in the id: RulerGood is deel_1, DrumGood deel_2,
    // SettingGood deel_3.
    for (float good : {score.RulerGood, score.DrumGood, score.SettingGood})
        outcome.interactions.push_back(
            {"deel_" + std::to_string(part++), ShortestDecimal(good), all, good == kExerciseQuestions});
    return outcome;
}

LessonOutcome MeasuringOutcome(const MeasuringResults& results) {
    // Ten points per right measure add up to 100 only with ten measures, so this factor is tied to
    // kMeasureCount.
    LessonOutcome outcome = outcomeOf(3, static_cast<double>(kMeasureCount - results.ErrorCount) * 10);
    for (int k = 0; k < kMeasureCount; ++k)
        outcome.interactions.push_back({"meting_" + std::to_string(k + 1), responseOf(results.EntryTexts[k]),
                                        ShortestDecimal(results.ReferenceSizes[k]),
                                        results.Verdicts[k] == Verdict::Right});
    return outcome;
}

// Each report holds its own copy of tell, which must not be empty, as calling an empty
// std::function throws. The pupil's name is not passed on.
LessonReports OutcomeReports(std::function<void(const LessonOutcome&)> tell) {
    LessonReports reports;
    reports.names = [tell](const NamesScore& score) { tell(NamesOutcome(score)); };
    reports.reading = [tell](const std::string&, const ReadingScore& score) {
        tell(ReadingOutcome(score));
        return std::string();
    };
    reports.measuring = [tell](const std::string&, const MeasuringResults& results) {
        tell(MeasuringOutcome(results));
        return std::string();
    };
    return reports;
}

LessonReports BothReports(const LessonReports& first, const LessonReports& second) {
    return {bothNames(first.names, second.names), both(first.reading, second.reading),
            both(first.measuring, second.measuring)};
}
