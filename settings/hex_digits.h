#pragma once
#include <cstddef>
#include <string>

// The bytes as small hexadecimal digits, two a byte.
std::string HexOf(const unsigned char* bytes, std::size_t size);

// The bytes of an even number of hexadecimal digits (small letters).
std::string BytesOfHex(const std::string& hex);
