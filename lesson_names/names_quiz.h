#pragma once
#include "display/display.h"
#include "lesson_names/names_score.h"
#include "lesson_names/names_state.h"

// The pointing quiz of lesson 1: the part grid, a free trial, seven questions judged at once
// with running totals, and the results page. Runs from the grid to the space bar on the
// results page, with the lesson screen up, its text area empty and the counters at 0.
// The count goes to report as the results page appears. Returns true when two or more
// answers were wrong.
bool RunNamesQuiz(Display& display, NamesState& state, const NamesReport& report);
