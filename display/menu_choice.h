#pragma once
#include <string>
#include <vector>

#include "display/input.h"

// The key text of a menu poll: the key itself, or, for a press on the text row of a choice
// (rows in the order of the choices 1, 2, ...), that choice's digit.
std::string menuKey(const Input& input, const std::vector<int>& choiceRows);
