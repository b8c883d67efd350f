#pragma once
#include <cstdint>
#include <vector>

// One finished picture: width x height pixels, 4 bytes each (R, G, B, A).
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
