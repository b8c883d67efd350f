/*
 * Turns each lesson's results into one CSV line and hands it on. The time is asked for anew at
 * each report, while the computer's name is fixed when the reports are made.
 */
#include "app/results_reports.h"

#include <unistd.h>

#include <ctime>

#include "app/results_csv.h"

LessonReports CsvResultsReports(std::function<std::string()> now, std::string computer,
                                std::function<void(const std::string& line)> keep) {
    LessonReports reports;
    reports.reading = [now, computer, keep](const ReadingScore& score) {
        keep(ReadingResultsLine(now(), computer, score));
    };
    reports.measuring = [now, computer, keep](const MeasuringResults& results) {
        keep(MeasuringResultsLine(now(), computer, results));
    };
    return reports;
}

std::string LocalDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IsoDateTime(local);
}

std::string ComputerName() {
    // The last byte is never handed out, so a name cut short still ends in zero.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "onbekend";
    return name;
}
