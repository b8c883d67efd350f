#pragma once
#include <string>

// The text as it may go to a terminal: control characters (also the UTF-8 ones from U+0080
// to U+009F) show as '?', so a name cannot move the cursor or clear the screen.
std::string HarmlessText(const std::string& text);
