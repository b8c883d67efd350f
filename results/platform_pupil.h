#pragma once
#include <string>

// The pupil as a learning platform names them, for the results line and the hand-in sheet:
// the name with the number, "Jansen, Piet (4711)", when the name has a letter (a user with
// empty names is ", "); else the number alone; empty when neither says anything.
std::string PlatformPupil(const std::string& name, const std::string& id);
