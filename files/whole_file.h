#pragma once
#include <functional>
#include <optional>
#include <string>

// Writes the file at path whole or not at all: write fills a new file beside it (open as fd,
// named temporary), which is then renamed over path; readable as any file the user makes.
// write returns the reason it failed; so does this (strerror for the file's own faults).
using WholeFileWrite = std::function<std::optional<std::string>(int fd, const std::string& temporary)>;
std::optional<std::string> WriteWholeFileBy(const std::string& path, const WholeFileWrite& write);

// WriteWholeFileBy for a text.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text);
