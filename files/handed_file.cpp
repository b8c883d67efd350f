/*
 * Tests the held states one after another until only bytes or a bare size can be left, and turns
 * the one found into a SmallFile.
 */
#include "files/handed_file.h"

#include <cerrno>

SmallFile HandedFile::read(std::uintmax_t maxBytes) const {
    SmallFile file;
    if (std::holds_alternative<std::monostate>(content_)) {
        file.fault = FileFault::System;
        file.error = ENOENT;
        return file;
    }
    if (const Unreadable* unreadable = std::get_if<Unreadable>(&content_)) {
        file.fault = FileFault::System;
        file.error = unreadable->error;
        return file;
    }
    const std::string* bytes = std::get_if<std::string>(&content_);
    const std::uintmax_t size = bytes ? bytes->size() : std::get<SizeOnly>(content_).size;
    // Bytes of exactly maxBytes pass; a bare size is refused even under the bound, as there are no
    // bytes to return.
    if (!bytes || size > maxBytes) {
        file.fault = FileFault::TooLarge;
        file.size = size;
        return file;
    }
    file.bytes = *bytes;
    return file;
}
