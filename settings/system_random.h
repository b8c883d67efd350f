#pragma once
#include <cstddef>

// Fills bytes from the system's random source (in a web page, the browser's). Throws
// std::runtime_error when it gives nothing: a salt must never be guessable.
void FillFromSystemRandom(unsigned char* bytes, std::size_t size);
