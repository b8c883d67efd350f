#include "results/results_reports.h"

namespace {

// The teacher's note for a line that was not kept: one screen row, plain ASCII; the reason
// is cut short before where the line went instead.
std::string notKeptNote(const LineNotKept& notKept) {
    // Row 22 from column 2 holds 79 characters; the screen has only single-byte characters.
    const std::string start = "Resultaat NIET bewaard: ";
    const std::string end = notKept.keptInOwnFile ? ". Wel in eigen map." : ".";
    std::string note = start + notKept.reason.substr(0, 78 - start.size() - end.size()) + end;
    for (char& ch : note) {
        if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) ch = '?';
    }
    return note;
}

}  // namespace

LessonReports CsvResultsReports(std::function<ResultsStamp()> stamp, KeepLine keep) {
    const auto kept = [stamp, keep](const std::string& pupil, auto lineOf) {
        ResultsStamp now = stamp();
        now.pupil = pupil;
        const auto failure = keep(lineOf(now));
        return failure ? notKeptNote(*failure) : std::string();
    };
    LessonReports reports;
    reports.reading = [kept](const std::string& pupil, const ReadingScore& score) {
        return kept(pupil, [&score](const ResultsStamp& now) { return ReadingResultsLine(now, score); });
    };
    reports.measuring = [kept](const std::string& pupil, const MeasuringResults& results) {
        return kept(pupil, [&results](const ResultsStamp& now) { return MeasuringResultsLine(now, results); });
    };
    return reports;
}

ResultsStamp LocalStamp(std::time_t moment, const std::string& account, const std::string& computer) {
    std::tm local{};
    localtime_r(&moment, &local);
    return {IsoDateTime(local), UtcOffsetText(local.tm_gmtoff), account, "", computer};
}
