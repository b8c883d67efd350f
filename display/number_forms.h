#pragma once
#include <string>

// The free form: "-" or a blank, the shortest decimal form (7 significant digits for single
// precision, 16 for double), no 0 before the point, exponent form when too large, one blank.
std::string freeNumberForm(float value);
std::string freeNumberForm(double value);
// The free form without its blanks, for a number outside the lesson's screen.
std::string bareNumberForm(float value);

// Masks "##.##", " #.##", "###.##", "##.#": right-aligned, rounded. Too wide: "%" and the
// number in the mask's form, as long as it needs.
std::string maskedNumberForm(const std::string& mask, double value);
