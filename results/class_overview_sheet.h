#pragma once
#include <optional>
#include <string>

#include "results/class_overview.h"

// The class overview as a spreadsheet workbook (.xlsx) of its typed cells
// (class_overview_cells.h), which every spreadsheet opens with its types in any language.
// title names the class; made is when it was made, as IsoDateTime writes it. Written whole
// or not at all; returns why it failed.
std::optional<std::string> WriteClassOverviewSheet(const ClassOverview& overview, const std::string& title,
                                                   const std::string& made, const std::string& path);
