#include "app/class_overview.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_set>

#include "app/results_csv.h"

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

void countLessonThree(const ResultsRecord& record, std::array<MeasurePosition, kMeasureCount>& positions,
                      std::array<std::map<double, int>, kMeasureCount>& references) {
    for (std::size_t k = 0; k < kMeasureCount; ++k) {
        MeasurePosition& position = positions[k];
        ++position.lines;
        if (record.fields[columns().verdict1 + k] == "goed") ++position.right;
        const auto reference = NumberIn(record.fields[columns().reference1 + k]);
        const auto entry = NumberIn(record.fields[columns().entry1 + k]);
        if (reference) ++references[k][*reference];
        if (reference && entry) position.deviations.push_back(*entry - *reference);
    }
}

}  // namespace

const std::string& PupilOf(const ResultsRecord& record) {
    const std::string& pupil = record.fields[columns().pupil];
    return pupil.empty() ? record.fields[columns().account] : pupil;
}

ClassOverview BuildClassOverview(const std::vector<ResultsReading>& readings) {
    ClassOverview overview;
    overview.files = static_cast<int>(readings.size());
    std::unordered_set<std::string> seen;
    for (const ResultsReading& reading : readings) {
        overview.problems.insert(overview.problems.end(), reading.problems.begin(), reading.problems.end());
        for (const ResultsRecord& record : reading.records) {
            const std::string& lesson = record.fields[columns().lesson];
            if (lesson != "2" && lesson != "3") {
                overview.problems.push_back(record.source + ": geen les 2 of 3; de regel telt niet mee.");
                continue;
            }
            std::string key;
            for (const std::string& field : record.fields) key += field + '\x1f';
            if (!seen.insert(key).second) {
                ++overview.duplicates;
                continue;
            }
            overview.records.push_back(record);
        }
    }
    // By pupil, then date and time (ISO text sorts by time), then the offset and the lesson.
    const Columns& c = columns();
    std::vector<std::pair<std::string, std::size_t>> order;
    for (std::size_t i = 0; i < overview.records.size(); ++i) {
        const auto& fields = overview.records[i].fields;
        order.emplace_back(lowered(PupilOf(overview.records[i])) + '\x1f' + fields[c.dateTime] + '\x1f' +
                               fields[c.utcOffset] + '\x1f' + fields[c.lesson],
                           i);
    }
    std::sort(order.begin(), order.end());
    std::vector<ResultsRecord> sorted;
    sorted.reserve(order.size());
    for (const auto& entry : order) sorted.push_back(std::move(overview.records[entry.second]));
    overview.records = std::move(sorted);

    std::array<std::map<double, int>, kMeasureCount> references;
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
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most != references[k].end()) overview.lessonThree[k].reference = most->first;
    }
    return overview;
}

std::string CombinedResultsCsv(const ClassOverview& overview) {
    std::string text = ResultsHeader();
    for (const ResultsRecord& record : overview.records) {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            // Numbers as they were; any other text kept from starting a formula, as it may
            // come from anywhere.
            const std::string& field = record.fields[i];
            text += (i == 0 ? "" : ";") + (NumberIn(field) ? CsvField(field) : CsvText(field));
        }
        text += "\r\n";
    }
    return text;
}
