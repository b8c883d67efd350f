// The teacher's panel makes the settings without a terminal: the program's own maker, so the
// lines are those of --code-hash.
#include <emscripten.h>
#include <string.h>

#include <string>

#include "files/secret_wipe.h"
#include "settings/settings_maker.h"
#include "web/asked_settings.h"
#include "web/page_boundary.h"

namespace {

MadeSettings made;

}  // namespace

// The formatter would split the JavaScript !== into two.
// clang-format off
EM_JS(int, webNextAskedSettings, (char** texts), { return schroefmaat.program.nextAskedSettings(texts); });
EM_JS(void, webSettingsMade, (int madeThem), { schroefmaat.program.settingsMade(madeThem !== 0); });
// clang-format on

namespace {

// The code's buffers are wiped. True when made; else webMadeSettingsRefusal says why.
bool makeSettings(char* code, char* codeAgain, const char* referenceFile, const char* resultsFile, bool final,
                  bool asksPupilName) {
    SettingsRequest request{code, codeAgain, referenceFile, resultsFile, final, asksPupilName};
    WipeSecret(code, strlen(code));
    WipeSecret(codeAgain, strlen(codeAgain));
    made = MakeSettings(request);
    return !made.refusal;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void webMakeAskedSettings() {
    char* texts[4];
    for (int choices; (choices = webNextAskedSettings(texts)) >= 0;)
        webSettingsMade(makeSettings(texts[0], texts[1], texts[2], texts[3], (choices & kFixedSettings) != 0,
                                     (choices & kAsksPupilName) != 0)
                            ? 1
                            : 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* webMadeSettingsRefusal() {
    static std::string text;
    text = made.refusal ? SettingsMakerRefusalText(*made.refusal) : "";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* webMadeSettingsLine() { return made.lines.settingsLine.c_str(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* webMadePageLine() { return made.lines.pageLine.c_str(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* webMadeSettingsFile() { return made.settingsFile.c_str(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* webMadePageSettingsFile() { return made.pageSettingsFile.c_str(); }
