// The teacher's panel makes the settings without a terminal: the program's own maker, so the
// lines are those of --code-hash.
#include <emscripten.h>
#include <string.h>

#include <string>

#include "files/secret_wipe.h"
#include "settings/settings_maker.h"
#include "web/settings_maker.h"

namespace {

MadeSettings made;

// The bits of a request's choices, as webNextAskedSettings gives them.
constexpr int kFixed = 1;
constexpr int kAsksPupilName = 2;

// The formatter would split the JavaScript === and !== into two.
// clang-format off
// The oldest request waiting in settings_maker.js: the code typed twice and the paths
// (empty: left out) into texts; its choices (kFixed, kAsksPupilName), or -1 when none waits.
EM_JS(int, webNextAskedSettings, (char** texts), {
    if (askedSettings.length === 0) return -1;
    HEAPU32.set(askedSettings[0].texts, texts >> 2);
    return (askedSettings[0].final ? 1 : 0) | (askedSettings[0].pupilName ? 2 : 0);
});
EM_JS(void, webSettingsMade, (int madeThem), { askedSettings.shift().resolve(madeThem !== 0); });
// clang-format on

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
        webSettingsMade(makeSettings(texts[0], texts[1], texts[2], texts[3], (choices & kFixed) != 0,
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
