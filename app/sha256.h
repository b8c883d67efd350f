#pragma once
#include <string>

// The SHA-256 digest of the bytes of text, as 64 small hexadecimal digits.
std::string Sha256Hex(const std::string& text);
