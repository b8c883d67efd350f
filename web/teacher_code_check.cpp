#include "web/teacher_code_check.h"

#include <emscripten.h>
#include <string.h>

#include "files/secret_wipe.h"
#include "settings/teacher_code.h"
#include "web/page_boundary.h"

namespace {

std::string& panelCodeHash() {
    static std::string hash;
    return hash;
}

}  // namespace

void KeepPanelCodeHash(const std::string& hash) { panelCodeHash() = hash; }

// What was typed in the panel; its buffer is wiped.
extern "C" EMSCRIPTEN_KEEPALIVE bool webTeacherCodeMatches(char* typed) {
    std::string code(typed);
    WipeSecret(typed, strlen(typed));
    const WipeOnExit wipe(code);
    return !panelCodeHash().empty() && TakeTeacherCode(code) && MatchesTeacherCode(panelCodeHash(), code);
}
