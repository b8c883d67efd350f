#pragma once
#include <string>

#include "display/backend/key_texts.h"

// The scan character of an extended key text, 0 for a one-character key.
inline char scanOf(const std::string& key) { return key.size() == 2 && key[0] == '\0' ? key[1] : '\0'; }
