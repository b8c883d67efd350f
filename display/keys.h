#pragma once
#include <string>

// The key texts that pages wait for.
inline const std::string kSpaceKey = " ";
inline const std::string kReturnKey = "\r";
