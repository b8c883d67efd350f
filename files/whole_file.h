#pragma once
#include <optional>
#include <string>

// Writes text to the file at path whole or not at all: into a new file beside it, then
// renamed over it, readable as any file the user makes. The reason (strerror) when it fails.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text);
