#pragma once
#include "display/display.h"
#include "settings/settings.h"

// Shows on the text screen, in Dutch, what is wrong with a setting, where, and how to mend
// it; waits for a key (or the window's closing) and returns the exit status 2.
int ShowSettingsErrorPage(Display& display, const SettingsError& error);
