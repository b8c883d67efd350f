#pragma once
#include <string>

// The teacher panel on the page opens with the teacher's code, checked against this hash as
// the lessons check a typed code (teacher_code_check.js asks for the check).
void KeepPanelCodeHash(const std::string& hash);

// Checks the codes typed in the panel that wait in teacher_code_check.js, and gives each
// its answer. It may wait for the browser's crypto: only on a stack free to wait
// (program_calls.js).
extern "C" void webCheckPanelCodes();
