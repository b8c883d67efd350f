#pragma once
#include <string>
#include <vector>

#include "files/zip_entry.h"

// A zip archive of the entries in order, each stored as it is (no compression), dated
// 1980-01-01 so that the same files give the same bytes. Throws std::length_error past the
// format's bounds without its 64-bit extension (65535 entries, 4 GiB).
//
// Written here rather than by a library: the page's WebAssembly build has no zip library,
// and a learning platform's package needs no more than stored entries.
std::string StoredZip(const std::vector<ZipEntry>& entries);
