#pragma once
#include <string>

// Seconds the replay script takes, headless and on the virtual clock, in a scratch folder
// holding the fixture folder's files (the teacher's file). Throws std::runtime_error when
// the script does not run through to the program's end with status 0.
double replaySeconds(const std::string& scriptPath, const std::string& fixtureFolder);
