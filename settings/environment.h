#pragma once
#include <functional>

// Looks up an environment variable: nullptr when unset.
using Environment = std::function<const char*(const char*)>;
