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

// What was typed in the panel; its buffer is wiped.
bool panelCodeMatches(char* typed) {
    std::string code(typed);
    WipeSecret(typed, strlen(typed));
    const WipeOnExit wipe(code);
    return !panelCodeHash().empty() && TakeTeacherCode(code) && MatchesTeacherCode(panelCodeHash(), code);
}

}  // namespace

EM_JS(char*, webNextPanelCode, (), { return schroefmaat.program.nextPanelCode(); });
// The formatter would split the JavaScript !== into two.
// clang-format off
EM_JS(void, webPanelCodeChecked, (int right), { schroefmaat.program.panelCodeChecked(right !== 0); });
// clang-format on

void KeepPanelCodeHash(const std::string& hash) { panelCodeHash() = hash; }

extern "C" EMSCRIPTEN_KEEPALIVE void webCheckPanelCodes() {
    while (char* typed = webNextPanelCode()) webPanelCodeChecked(panelCodeMatches(typed) ? 1 : 0);
}
