#pragma once
#include <string>

#include "display/backend/frame.h"

// Writes a frame as an RGB PNG; throws std::runtime_error when the file cannot be written.
void writePng(const std::string& path, const Frame& frame);
