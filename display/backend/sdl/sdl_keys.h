#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

// The key text of a key press: RETURN, backspace, tab, escape and the extended keys.
// Nothing for printable keys, whose text comes from text input, and for keys the program
// has no use for.
std::optional<std::string> pressedKeyText(const SDL_Keysym& key);

// The key texts of typed text, one per character (IsTypedCharacter), each as UTF-8.
std::vector<std::string> typedKeyTexts(const char* utf8);
