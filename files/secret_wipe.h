#pragma once
#include <string.h>

#include <cstddef>
#include <string>

// The teacher's code in plain sight is overwritten before its memory is let go: freed
// memory keeps what was in it. explicit_bzero, because the compiler may drop a plain write
// to memory that is not read again. Here in files/ so that the lessons, app/ and the reader
// of the settings file can all reach it.
inline void WipeSecret(void* bytes, std::size_t size) { explicit_bzero(bytes, size); }

// Zeros over all of the text's room, past its end too (what a shorter text left there),
// and the text left empty with its room kept, so that it can be filled again without
// growing.
inline void WipeSecret(std::string& text) {
    text.resize(text.capacity());
    WipeSecret(text.data(), text.size());
    text.clear();
}

// Wipes the text when the scope ends, by a return or by an exception.
class WipeOnExit {
public:
    explicit WipeOnExit(std::string& text) : text_(text) {}
    ~WipeOnExit() { WipeSecret(text_); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    std::string& text_;
};
