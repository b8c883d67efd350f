#include "web/teacher_code_check.h"

#include <emscripten.h>
#include <string.h>

#include "files/secret_wipe.h"
#include "settings/teacher_code.h"

namespace {

std::string& panelCodeHash() {
    static std::string hash;
    return hash;
}

// The formatter would split the JavaScript === and !== into two.
// clang-format off
// The oldest text waiting in teacher_code_check.js, or nullptr.
EM_JS(char*, webNextPanelCode, (), { return panelCodeChecks.length === 0 ? 0 : panelCodeChecks[0].typed; });
EM_JS(void, webPanelCodeChecked, (int right), {
    const check = panelCodeChecks.shift();
    _free(check.typed);
    check.resolve(right !== 0);
});
// clang-format on

// What was typed in the panel; its buffer is wiped.
bool panelCodeMatches(char* typed) {
    std::string code(typed);
    WipeSecret(typed, strlen(typed));
    const WipeOnExit wipe(code);
    return !panelCodeHash().empty() && TakeTeacherCode(code) && MatchesTeacherCode(panelCodeHash(), code);
}

}  // namespace

void KeepPanelCodeHash(const std::string& hash) { panelCodeHash() = hash; }

extern "C" EMSCRIPTEN_KEEPALIVE void webCheckPanelCodes() {
    while (char* typed = webNextPanelCode()) webPanelCodeChecked(panelCodeMatches(typed) ? 1 : 0);
}
