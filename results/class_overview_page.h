#pragma once
#include <string>

#include "results/class_overview.h"

// The class overview as one printable page (HTML that any browser opens and prints on A4):
// lesson 2's averages per DEEL, lesson 3's deviations per measure as a chart with the
// tolerance band and how many got each right, every line by pupil and date, and what was
// not counted. title heads it (ClassOverviewTitle); made is the date and time it was made.
// Every field is escaped: the files come from pupils' machines.
std::string ClassOverviewPage(const ClassOverview& overview, const std::string& title, const std::string& made);

// The overview's title, naming the class when it is known (the class folder's name).
std::string ClassOverviewTitle(const std::string& className);

// Text as HTML shows it, whatever it holds.
std::string HtmlEscaped(const std::string& text);
