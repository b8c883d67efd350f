#pragma once
#include <optional>
#include <string>
#include <string_view>

// A text file's bytes as 8-bit text: a UTF-8 byte-order mark is dropped, a UTF-16 file with
// its mark (either byte order) becomes UTF-8, anything else stays as it is. Empty when the
// UTF-16 text ends in half a character.
std::optional<std::string> DecodeFileText(std::string_view bytes);
