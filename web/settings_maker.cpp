// The teacher's panel makes the settings without a terminal: the program's own maker, so the
// lines are those of --code-hash.
#include <emscripten.h>
#include <string.h>

#include <string>

#include "files/secret_wipe.h"
#include "settings/settings_maker.h"

namespace {

MadeSettings made;

}  // namespace

// From the code typed twice, the paths (empty: left out) and the two choices. The code's
// buffers are wiped. True when made; else webMadeSettingsRefusal says why.
extern "C" EMSCRIPTEN_KEEPALIVE bool webMakeSettings(char* code, char* codeAgain, const char* referenceFile,
                                                     const char* resultsFile, bool final, bool asksPupilName) {
    SettingsRequest request{code, codeAgain, referenceFile, resultsFile, final, asksPupilName};
    WipeSecret(code, strlen(code));
    WipeSecret(codeAgain, strlen(codeAgain));
    made = MakeSettings(request);
    return !made.refusal;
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
