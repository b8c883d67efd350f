#pragma once
#include <string>

// The one text-to-number conversion: blanks, tabs and line feeds ignored; sign, digits with
// one point, optional exponent; stops at the first other character; 0 without a number.
double numericValue(const std::string& text);
