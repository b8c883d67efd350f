#pragma once
#include <string>

// The teacher panel on the page opens with the teacher's code, checked against this hash as
// the lessons check a typed code (teacher_code_check.js calls the check).
void KeepPanelCodeHash(const std::string& hash);
