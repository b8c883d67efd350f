#pragma once
#include <string>

// A JavaScript string literal in plain ASCII for a UTF-8 text: quotes and backslashes
// escaped, everything outside printable ASCII as \u escapes (a character beyond U+FFFF as its
// surrogate pair). Throws std::invalid_argument for a text that is no UTF-8.
std::string JsStringLiteral(const std::string& text);
