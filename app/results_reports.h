#pragma once
#include <functional>
#include <string>

#include "app/lesson_reports.h"

// Reports that turn each lesson's results into a CSV line, stamped with now() and the
// computer's name, and hand it to keep.
LessonReports CsvResultsReports(std::function<std::string()> now, std::string computer,
                                std::function<void(const std::string& line)> keep);

// The date and time of the computer's clock, as IsoDateTime writes it.
std::string LocalDateTimeNow();

// The host name, or "onbekend" when the system gives none.
std::string ComputerName();
