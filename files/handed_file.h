#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "files/small_file.h"

// A file its host hands over instead of a path (the web page's served or picked file): its
// bytes, only the size of one the host found too large to take in, or the system's reason
// why the host could not read it.
class HandedFile {
public:
    void handBytes(std::string bytes) { content_ = std::move(bytes); }
    void handSize(std::uintmax_t size) { content_ = SizeOnly{size}; }
    void handFault(int error) { content_ = Unreadable{error}; }
    void takeAway() { content_ = std::monostate{}; }

    // As ReadSmallFile gives a file at a path: nothing handed over is a file that is not
    // there (ENOENT); a file over maxBytes, or known by its size alone, is refused by its size;
    // an unreadable one fails with its errno.
    SmallFile read(std::uintmax_t maxBytes) const;

private:
    struct SizeOnly {
        std::uintmax_t size;
    };
    struct Unreadable {
        int error;
    };
    std::variant<std::monostate, std::string, SizeOnly, Unreadable> content_;
};
