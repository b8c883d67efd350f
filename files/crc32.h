#pragma once
#include <cstdint>
#include <string_view>

// The CRC-32 of zip files (the IEEE polynomial, reflected): 0xCBF43926 for "123456789".
std::uint32_t Crc32(std::string_view bytes);
