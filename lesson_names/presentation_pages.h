#pragma once
#include "display/display.h"

inline constexpr int kPresentationPageCount = 11;

// Draws presentation page n (1-11) into the empty text area and prompt row: the copied
// part (if any), the texts, page 5's small arrow, then the prompt. Returns at once.
void ShowPresentationPage(Display& display, int page);
