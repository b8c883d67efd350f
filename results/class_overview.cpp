#include "results/class_overview.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "results/results_csv.h"

namespace {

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
    static const Columns found;
    return found;
}

// The pupil in small letters, which lines are sorted by first.
std::string lowered(const std::string& text) {
    std::string low = text;
    for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return low;
}

void countLessonTwo(const ResultsRecord& record, LessonTwoAverages& averages) {
    ++averages.lines;
    for (std::size_t part = 0; part < 3; ++part)
        averages.deel[part] += NumberIn(record.fields[columns().deel1 + part]).value_or(0);
    averages.mark += NumberIn(record.fields[columns().mark]).value_or(0);
}

// The references met at one measure and how often, by their text: a few at most (one
// reference file a year), so each is read as a number once.
struct ReferenceCount {
    std::string text;
    double value;
    int count;
};
using ReferenceCounts = std::vector<ReferenceCount>;

std::optional<double> countReference(ReferenceCounts& counts, const std::string& text) {
    for (ReferenceCount& known : counts) {
        if (known.text == text) {
            ++known.count;
            return known.value;
        }
    }
    const auto value = NumberIn(text);
    if (value) counts.push_back({text, *value, 1});
    return value;
}

void countLessonThree(const ResultsRecord& record, std::array<MeasurePosition, kMeasureCount>& positions,
                      std::array<ReferenceCounts, kMeasureCount>& references) {
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        MeasurePosition& position = positions[k];
        ++position.lines;
        if (record.fields[columns().verdict1 + k] == "goed") ++position.right;
        const auto reference = countReference(references[k], record.fields[columns().reference1 + k]);
        const auto entry = NumberIn(record.fields[columns().entry1 + k]);
        if (reference && entry) position.deviations.push_back(*entry - *reference);
    }
}

// A field a spreadsheet could take for a formula (a negative number it takes as a number).
bool mayStartAFormula(const std::string& field) {
    return !field.empty() && std::strchr("=+-@\t\r", field[0]) != nullptr && !(field[0] == '-' && NumberIn(field));
}

}  // namespace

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
        for (std::size_t column : {c.dateTime, c.utcOffset, c.account, c.pupil, c.lesson, c.mark})
            hash = hash * 1000003 ^ std::hash<std::string>()(fields[column]);
        return hash;
    };
    for (ResultsReading& reading : readings) {
        overview.problems.insert(overview.problems.end(), reading.problems.begin(), reading.problems.end());
        for (ResultsRecord& record : reading.records) {
            const std::size_t hash = hashOf(record.fields);
            const auto [first, last] = seen.equal_range(hash);
            bool twice = false;
            for (auto it = first; it != last && !twice; ++it)
                twice = overview.records[it->second].fields == record.fields;
            if (twice) {
                ++overview.duplicates;
                continue;
            }
            seen.emplace(hash, overview.records.size());
            overview.records.push_back(std::move(record));
        }
    }
    // By pupil (as a rank among the pupils, a few dozen), then date and time (ISO text sorts
    // by time), the offset and the lesson.
    std::vector<std::string> pupils;
    pupils.reserve(overview.records.size());
    std::map<std::string, int> rankOf;
    for (const ResultsRecord& record : overview.records)
        rankOf.emplace(pupils.emplace_back(lowered(PupilOf(record))), 0);
    int next = 0;
    for (auto& entry : rankOf) entry.second = next++;
    std::vector<int> rank;
    rank.reserve(pupils.size());
    for (const std::string& pupil : pupils) rank.push_back(rankOf[pupil]);
    std::vector<std::size_t> order(overview.records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const Columns& c = columns();
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (rank[a] != rank[b]) return rank[a] < rank[b];
        for (std::size_t column : {c.dateTime, c.utcOffset, c.lesson}) {
            if (const int byField = overview.records[a].fields[column].compare(overview.records[b].fields[column]))
                return byField < 0;
        }
        return a < b;
    });
    std::vector<ResultsRecord> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move(overview.records[i]));
    overview.records = std::move(sorted);

    std::array<ReferenceCounts, kMeasureCount> references;
    for (const ResultsRecord& record : overview.records) {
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
        const auto most = std::max_element(references[k].begin(), references[k].end(),
                                           [](const auto& a, const auto& b) { return a.count < b.count; });
        if (most != references[k].end()) overview.lessonThree[k].reference = most->value;
    }
    return overview;
}

std::string CombinedResultsCsv(const ClassOverview& overview) {
    std::string text = ResultsHeader();
    text.reserve(overview.records.size() * 240);
    for (const ResultsRecord& record : overview.records) {
        // A line of this layout goes as it was, unless a field could start a formula: any
        // text may come from anywhere. The rest are written anew, field by field.
        if (!record.line.empty() && std::none_of(record.fields.begin(), record.fields.end(), mayStartAFormula)) {
            (text += record.line) += kCsvLineEnd;
            continue;
        }
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            // A negative number stays a number.
            const std::string& field = record.fields[i];
            if (i > 0) text += ';';
            if (!field.empty() && field[0] == '-' && NumberIn(field))
                text += CsvField(field);
            else
                AppendCsvText(text, field);
        }
        text += kCsvLineEnd;
    }
    return text;
}
