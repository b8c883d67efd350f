#include "web/teacher_code_check.h"

#include <emscripten.h>

#include <algorithm>
#include <iterator>

#include "app/teacher_code.h"

namespace {

std::string& panelCodeHash() {
    static std::string hash;
    return hash;
}

// The page writes what was typed here, ended by a zero byte.
char typed[16];

}  // namespace

void KeepPanelCodeHash(const std::string& hash) { panelCodeHash() = hash; }

extern "C" EMSCRIPTEN_KEEPALIVE char* webTypedCode() { return typed; }

extern "C" EMSCRIPTEN_KEEPALIVE int webTypedCodeRoom() { return sizeof typed - 1; }

extern "C" EMSCRIPTEN_KEEPALIVE int webTypedCodeMatches() {
    std::string code(typed, std::find(std::begin(typed), std::end(typed), '\0'));
    std::fill(std::begin(typed), std::end(typed), '\0');
    return !panelCodeHash().empty() && TakeTeacherCode(code) && MatchesTeacherCode(panelCodeHash(), code);
}
