#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "results/lesson_reports.h"
#include "results/line_not_kept.h"
#include "results/results_csv.h"

// Keeps one line, or says why it could not, in Dutch.
using KeepLine = std::function<std::optional<LineNotKept>(const std::string& line)>;

// Reports that turn each lesson's results into a CSV line, stamped by stamp (date, time and
// the UTC offset, account and computer; the pupil is filled in per lesson), and hand it to
// keep. A line that cannot be kept makes the teacher's note that says so.
LessonReports CsvResultsReports(std::function<ResultsStamp()> stamp, KeepLine keep);

// The moment on the computer's clock, with its offset from UTC, for this account and computer.
ResultsStamp LocalStamp(std::time_t moment, const std::string& account, const std::string& computer);
