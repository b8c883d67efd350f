#pragma once
#include <string>

// The shortest decimal form with a point that reads back as the same float: 24.85, 0.5, 10.
std::string ShortestDecimal(float value);
