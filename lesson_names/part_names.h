#pragma once
#include <string>

inline constexpr int kPartNameCount = 7;

// The quiz's name of part index 1-7, spaced out letter by letter. Index k is also the
// part asked by question k; answers are compared by index, never by text.
const std::string& PartName(int index);
