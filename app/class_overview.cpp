/*
 * Merges the readings of several results files into one ClassOverview and writes its records out
 * again as one CSV text. BuildClassOverview first drops lines of other lessons and repeated lines,
 * then sorts what is left, and only then counts, so the figures rest on distinct lines. Lesson 2
 * lines are summed and divided at the end; lesson 3 lines are tallied per measure. These steps
 * share one table of column positions, looked up by heading.
 */
#include "app/class_overview.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <unordered_map>

#include "app/results_csv.h"

namespace {

// deel1, reference1, entry1 and verdict1 each mark the first of a run: the counting adds 0, 1, 2
// and so on to them, so the numbered columns of one kind must stand side by side in the results
// header.
struct Columns {
    std::size_t dateTime = ResultsColumn("Datum en tijd");
    std::size_t utcOffset = ResultsColumn("Tijdzone");
    std::size_t account = ResultsColumn("Account");
    std::size_t pupil = ResultsColumn("Leerling");
    std::size_t lesson = ResultsColumn("Les");
    std::size_t deel1 = ResultsColumn("DEEL 1 goed");
    std::size_t reference1 = ResultsColumn("Referentie 1");
    std::size_t entry1 = ResultsColumn("Invoer 1");
    std::size_t verdict1 = ResultsColumn("Oordeel 1");
    std::size_t mark = ResultsColumn("Cijfer");
};
const Columns& columns() {
    // Built at the first call, not at program start, so it does not depend on the order in which
    // statics of other files are set up.
    static const Columns found;
    return found;
}

// What lines are sorted by: the pupil in small letters, then date and time (ISO text sorts
// by time), the offset and the lesson.
std::string sortKey(const ResultsRecord& record) {
    const Columns& c = columns();
    std::string key = PupilOf(record);
    // tolower is undefined for negative values, which the bytes of a UTF-8 letter are where char
    // is signed; hence the cast.
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The separator sorts below the space and all printable characters, so the lines of "jan" stay
    // together before those of "jan b".
    for (std::size_t column : {c.dateTime, c.utcOffset, c.lesson}) (key += '\x1f') += record.fields[column];
    return key;
}

// deel and mark hold sums until BuildClassOverview divides them by lines. A field without a number
// adds 0 while its line still counts: a mark of 8 and a missing one average to 4.
void countLessonTwo(const ResultsRecord& record, LessonTwoAverages& averages) {
    ++averages.lines;
    for (std::size_t part = 0; part < 3; ++part)
        averages.deel[part] += NumberIn(record.fields[columns().deel1 + part]).value_or(0);
    averages.mark += NumberIn(record.fields[columns().mark]).value_or(0);
}

// The references met at one measure and how often: a few at most (one reference file a year).
using ReferenceCounts = std::vector<std::pair<double, int>>;

// New values go at the end, so counts keeps the order in which references were first met; the
// choice between equally frequent ones rests on that.
void countReference(ReferenceCounts& counts, double reference) {
    for (auto& [value, count] : counts) {
        if (value == reference) {
            ++count;
            return;
        }
    }
    counts.emplace_back(reference, 1);
}

void countLessonThree(const ResultsRecord& record, std::array<MeasurePosition, kMeasureCount>& positions,
                      std::array<ReferenceCounts, kMeasureCount>& references) {
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        MeasurePosition& position = positions[k];
        ++position.lines;
        if (record.fields[columns().verdict1 + k] == "goed") ++position.right;
        const auto reference = NumberIn(record.fields[columns().reference1 + k]);
        const auto entry = NumberIn(record.fields[columns().entry1 + k]);
        if (reference) countReference(references[k], *reference);
        // Signed: an entry above the reference gives a positive deviation. A measure lacking
        // either number still counts in lines, so deviations can be shorter than lines.
        if (reference && entry) position.deviations.push_back(*entry - *reference);
    }
}

}  // namespace

// The result refers into record and is valid no longer than that record stays in place.
const std::string& PupilOf(const ResultsRecord& record) {
    const std::string& pupil = record.fields[columns().pupil];
    return pupil.empty() ? record.fields[columns().account] : pupil;
}

ClassOverview BuildClassOverview(std::vector<ResultsReading> readings) {
    ClassOverview overview;
    overview.files = static_cast<int>(readings.size());
    // Lines by the hash of who, when and the mark (enough to tell lines apart); lines with
    // equal hashes are compared field by field.
    std::unordered_multimap<std::size_t, std::size_t> seen;
    std::size_t lines = 0;
    for (const ResultsReading& reading : readings) lines += reading.records.size();
    seen.reserve(lines);
    overview.records.reserve(lines);
    const auto hashOf = [](const std::vector<std::string>& fields) {
        const Columns& c = columns();
        std::size_t hash = 0;
        // The multiplication comes before the xor, so the same texts in other columns give another
        // hash; overflow just wraps.
        for (std::size_t column : {c.dateTime, c.utcOffset, c.account, c.pupil, c.lesson, c.mark})
            hash = hash * 1000003 ^ std::hash<std::string>()(fields[column]);
        return hash;
    };
    for (ResultsReading& reading : readings) {
        overview.problems.insert(overview.problems.end(), reading.problems.begin(), reading.problems.end());
        for (ResultsRecord& record : reading.records) {
            const std::string& lesson = record.fields[columns().lesson];
            if (lesson != "2" && lesson != "3") {
                overview.problems.push_back(record.source + ": geen les 2 of 3; de regel telt niet mee.");
                continue;
            }
            const std::size_t hash = hashOf(record.fields);
            const auto [first, last] = seen.equal_range(hash);
            bool twice = false;
            // Only the fields are compared, not the source, so a line present in two files counts
            // once.
            for (auto it = first; it != last && !twice; ++it)
                twice = overview.records[it->second].fields == record.fields;
            if (twice) {
                ++overview.duplicates;
                continue;
            }
            // The size before push_back is the index the new record gets, so this must come first.
            // The indices hold until the sorting below, after which seen is not used.
            seen.emplace(hash, overview.records.size());
            overview.records.push_back(std::move(record));
        }
    }
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(overview.records.size());
    // The index breaks ties, so lines with equal keys keep the order in which they were read.
    for (std::size_t i = 0; i < overview.records.size(); ++i) order.emplace_back(sortKey(overview.records[i]), i);
    std::sort(order.begin(), order.end());
    std::vector<ResultsRecord> sorted;
    sorted.reserve(order.size());
    for (const auto& entry : order) sorted.push_back(std::move(overview.records[entry.second]));
    overview.records = std::move(sorted);

    std::array<ReferenceCounts, kMeasureCount> references;
    for (const ResultsRecord& record : overview.records) {
        // Other lessons were dropped above, so the else branch is lesson 3.
        if (record.fields[columns().lesson] == "2") {
            countLessonTwo(record, overview.lessonTwo);
        } else {
            ++overview.lessonThreeLines;
            countLessonThree(record, overview.lessonThree, references);
        }
    }
    if (overview.lessonTwo.lines > 0) {
        for (double& part : overview.lessonTwo.deel) part /= overview.lessonTwo.lines;
        overview.lessonTwo.mark /= overview.lessonTwo.lines;
    }
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        // max_element gives the first of equal maxima: with 12.3 and 12.4 both met twice, the one
        // met first in sorted order wins. Without any reference it gives end, and the measure's
        // reference keeps its initial value.
        const auto most = std::max_element(references[k].begin(), references[k].end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most != references[k].end()) overview.lessonThree[k].reference = most->first;
    }
    return overview;
}

std::string CombinedResultsCsv(const ClassOverview& overview) {
    std::string text = ResultsHeader();
    // An estimate per line that spares reallocations; longer lines still fit, as the text grows.
    text.reserve(overview.records.size() * 240);
    for (const ResultsRecord& record : overview.records) {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            // Any text kept from starting a formula, as it may come from anywhere; a negative
            // number stays a number.
            const std::string& field = record.fields[i];
            if (i > 0) text += ';';
            if (!field.empty() && field[0] == '-' && NumberIn(field))
                text += CsvField(field);
            else
                AppendCsvText(text, field);
        }
        text += "\r\n";
    }
    return text;
}
