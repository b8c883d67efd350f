/*
 * Decides whether one line of a results file may count, and words the reason when it may not.
 * WhyLineNotCounted compares the account first, then hands the line to the check for its lesson,
 * where the first failing field ends the work. In all these checks an empty optional means that
 * nothing was found wrong.
 */
#include "results/line_check.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "lesson_measuring/keypad.h"
#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/results_table.h"
#include "lesson_reading/reading_score.h"
#include "results/results_csv.h"
#include "results/results_place.h"
#include "results/results_reading.h"
#include "results/shortest_decimal.h"

namespace {

// A field as a reason shows it: short, as it may be anything.
std::string quoted(const std::string& field) {
    constexpr std::size_t kShown = 40;
    return "\"" + (field.size() > kShown ? field.substr(0, kShown) + "..." : field) + "\"";
}

std::string shown(double bound) { return WithDecimalComma(ShortestDecimal(static_cast<float>(bound))); }

// Both bounds count as inside. Text that gives no number is refused, and so would be a NaN, as it
// fails both comparisons.
std::optional<std::string> outside(const std::string& column, const std::string& field, double lowest, double highest) {
    const auto value = NumberIn(field);
    if (value && *value >= lowest && *value <= highest) return std::nullopt;
    return column + " " + quoted(field) + " is geen getal van " + shown(lowest) + " tot en met " + shown(highest);
}

// Judges only length and characters, so an empty entry passes, and so does a lone comma.
bool typedOnTheKeypad(const std::string& entry) {
    return entry.size() <= kMaxEntryLength &&
           std::all_of(entry.begin(), entry.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == ','; });
}

std::optional<std::string> lessonTwo(const std::vector<std::string>& fields) {
    for (const char* part : {"DEEL 1 goed", "DEEL 2 goed", "DEEL 3 goed"}) {
        if (auto why = outside(part, fields[ResultsColumn(part)], 0, kExerciseQuestions)) return why;
    }
    return outside("Cijfer", fields[ResultsColumn("Cijfer")], kLowestReadingMark, kHighestReadingMark);
}

std::optional<std::string> lessonThree(const std::vector<std::string>& fields) {
    for (int k = 1; k <= kMeasureCount; ++k) {
        const std::string n = std::to_string(k);
        const std::string& reference = fields[ResultsColumn("Referentie " + n)];
        const auto size = NumberIn(reference);
        // The FLT_MAX test must come before the cast, because converting a double beyond float's
        // range is undefined. Written as a negated <=, it refuses a NaN too.
        if (!size || !(std::fabs(*size) <= FLT_MAX) || !FitsReferenceColumn(static_cast<float>(*size)))
            return "Referentie " + n + " " + quoted(reference) + " is geen maat die het meetbestand kan geven";
        const std::string& entry = fields[ResultsColumn("Invoer " + n)];
        if (!typedOnTheKeypad(entry))
            return "Invoer " + n + " " + quoted(entry) + " kan niet met de toetsen van les 3 getypt zijn";
    }
    if (auto why = outside("Fouten", fields[ResultsColumn("Fouten")], 0, kMeasureCount)) return why;
    return outside("Cijfer", fields[ResultsColumn("Cijfer")], 0, kMeasureCount);
}

}  // namespace

std::optional<std::string> WhyLineNotCounted(const std::vector<std::string>& fields,
                                             const std::optional<std::string>& account) {
    // fields must already hold every column, as the lookups here and in the lesson checks index it
    // directly.
    const std::string& lineAccount = fields[ResultsColumn("Account")];
    // The line's account is put in its file-name form first, since the expected one is written
    // that way. Without an expected account this test is skipped.
    if (account && AccountAsInFileName(lineAccount) != *account)
        return "de regel noemt de account " + quoted(lineAccount) + ", het bestand is van " + *account;
    const std::string& lesson = fields[ResultsColumn("Les")];
    if (lesson == "2") return lessonTwo(fields);
    if (lesson == "3") return lessonThree(fields);
    return std::string("geen les 2 of 3");
}
