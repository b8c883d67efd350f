#pragma once
#include <optional>
#include <string>

#include "results/class_overview.h"

// The class overview as a spreadsheet workbook (.xlsx), which every spreadsheet opens with
// its types in any language: numbers as numbers, the date and time as a date and time, the
// rest as text (never a formula). One sheet of the class summary (lesson 2's averages,
// lesson 3's measures) and one of every line. title names the class; made is when it was
// made, as IsoDateTime writes it. Written whole or not at all; returns why it failed.
std::optional<std::string> WriteClassOverviewSheet(const ClassOverview& overview, const std::string& title,
                                                   const std::string& made, const std::string& path);
