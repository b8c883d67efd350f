#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "files/zip_entry.h"

// The entries of a zip archive whose entries are all stored (as StoredZip writes them), in
// the order of its central directory; nothing when it is no such zip, or is damaged (a
// header out of bounds, a checksum that does not match), or compresses an entry.
std::optional<std::vector<ZipEntry>> ReadStoredZip(std::string_view zip);
