#pragma once
#include <string>

// The teacher panel on the page opens with the teacher's code, checked against this hash as
// the lessons check a typed code (web/program.js asks for the check).
void KeepPanelCodeHash(const std::string& hash);
