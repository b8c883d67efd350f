#pragma once
#include <string>

#include "display/display.h"

// Enters the four-colour mode and sets one pixel; false when the adapter cannot.
bool GraphicsCheck(Display& display);

// The failure page: written over whatever is on screen; returns after the space bar.
void ShowGraphicsErrorPage(Display& display);

// The failure page's sentences without its prompt, each ending in a line feed: for where no
// window can show the page.
std::string GraphicsErrorSentences();

// The main menu on the text screen; returns the choice 1-4.
int MainMenu(Display& display);
