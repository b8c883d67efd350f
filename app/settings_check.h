#pragma once
#include <ostream>

#include "settings/settings.h"

// For the teacher before class: prints in Dutch which settings are in force and where they
// come from (the code only as "eigen code" or "standaardcode"), where the reference file is
// looked for, and its ten sizes as lesson 3 reads them, or why it cannot. Returns the exit
// status: 0 when lesson 3 would run, 1 when its file cannot be read, 2 for an invalid setting.
int CheckSettings(const Environment& environment, const std::string& systemFolder, std::ostream& out);
