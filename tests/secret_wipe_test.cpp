#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "files/secret_wipe.h"

namespace {

// The text's own room, read through the pointer it had: the room is kept, so this is live.
bool roomIsZeros(const char* room, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (room[i] != '\0') return false;
    return true;
}

TEST(SecretWipe, ZerosOverAllTheRoomAndAnEmptyTextThatKeepsIt) {
    // A short text stays inside the string; a long one has room of its own.
    for (const std::size_t length : {5u, 200u}) {
        std::string text(length, 'K');
        text.resize(length - 2);  // what the shorter text left past its end is wiped too
        const char* room = text.data();
        const std::size_t capacity = text.capacity();
        WipeSecret(text);
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(text.data(), room);
        EXPECT_EQ(text.capacity(), capacity);
        EXPECT_TRUE(roomIsZeros(room, length)) << length;
    }
}

TEST(SecretWipe, OnExitWipesWhenTheScopeEndsByAnException) {
    std::string code(40, 'M');
    const char* room = code.data();
    try {
        const WipeOnExit wipe(code);
        throw std::runtime_error("ongeldig");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(code.empty());
    EXPECT_TRUE(roomIsZeros(room, 40));
}

}  // namespace
