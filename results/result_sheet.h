#pragma once
#include <string>

#include "results/results_reading.h"

// A pupil's hand-in of one lesson 2 or 3 as a printable page (HTML): the name (when asked)
// or account, the date, the lesson and the mark; for lesson 2 the good answers per DEEL,
// for lesson 3 the ten entries against the reference with their verdicts. Every field is
// escaped.
std::string ResultSheetPage(const ResultsRecord& record);
