// Writes shared_constants.js: what the page's scripts and its service worker share with the
// program, taken from the program's own tables, so that no script states them by hand. Run at
// build time; the page loads the script before its own, the service worker imports it.
#include <cstdio>
#include <string>

#include "app/mastery_score.h"
#include "app/results_csv.h"
#include "app/setting_keys.h"
#include "display/backend/backend.h"
#include "display/backend/pointer_event.h"
#include "display/backend/web/web_key_names.h"
#include "display/idle_rule.h"
#include "lesson_measuring/reference_file.h"
#include "web/ended_notes.h"
#include "web/kept_copy.h"
#include "web/page_settings_file.h"

namespace {

// A JavaScript string literal in plain ASCII: UTF-8 sequences become \u escapes.
std::string quoted(const std::string& text) {
    std::string literal = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned code = byte;
        if (byte >= 0xC0 && byte < 0xE0 && i + 1 < text.size()) {
            code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
        } else if (byte >= 0xE0 && byte < 0xF0 && i + 2 < text.size()) {
            code = ((byte & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            i += 2;
        }
        if (code == '"' || code == '\\') {
            literal += '\\';
            literal += static_cast<char>(code);
        } else if (code >= 0x20 && code < 0x7F) {
            literal += static_cast<char>(code);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", code);
            literal += escape;
        }
    }
    return literal + "\"";
}

}  // namespace

int main() {
    std::printf("// Made at build time from the program's own tables; do not edit.\n");
    std::printf("const schroefmaatShared = Object.freeze({\n");
    std::printf("  typeAheadKeys: %zu,\n", kTypeAheadKeys);
    std::printf("  pointerEventsKept: %zu,\n", kPointerEventsKept);
    std::printf("  pointerKinds: Object.freeze({ press: %d, wheel: %d }),\n",
                static_cast<int>(PointerEvent::Kind::Press), static_cast<int>(PointerEvent::Kind::Wheel));
    std::printf("  keyTexts: Object.freeze({\n");
    for (const WebKeyName& key : WebKeyNames()) std::printf("    %s: %s,\n", key.name, quoted(key.text).c_str());
    std::printf("  }),\n");
    std::printf("  settingNames: Object.freeze([");
    for (const char* name : kPageVariables)
        std::printf("%s%s", name == kPageVariables[0] ? "" : ", ", quoted(name).c_str());
    std::printf("]),\n");
    std::printf("  codeSetting: %s,\n", quoted(kCodeVariable).c_str());
    std::printf("  codeHashSetting: %s,\n", quoted(kCodeHashVariable).c_str());
    std::printf("  masteryScoreSetting: %s,\n", quoted(kMasteryScoreVariable).c_str());
    std::printf("  masteryScorePattern: %s,\n", quoted(kMasteryScorePattern).c_str());
    std::printf("  masteryScoreRule: %s,\n", quoted(kMasteryScoreRule).c_str());
    std::printf("  referenceFileName: %s,\n", quoted(kReferenceFileName).c_str());
    std::printf("  settingsFileName: %s,\n", quoted(kSettingsFileName).c_str());
    std::printf("  pageSettingsFileName: %s,\n", quoted(kPageSettingsFileName).c_str());
    std::printf("  referenceFileMaxBytes: %ju,\n", kReferenceFileMaxBytes);
    std::printf("  keptCopyHeader: %s,\n", quoted(kKeptCopyHeader).c_str());
    std::printf("  endedNotes: Object.freeze({\n");
    for (const EndedNote& note : kEndedNotes)
        std::printf("    %d: Object.freeze({ text: %s, startAgain: %s }),\n", note.status, quoted(note.text).c_str(),
                    note.startAgain ? "true" : "false");
    std::printf("  }),\n");
    std::printf("  endedOtherwise: %d,\n", kEndedOtherwise);
    std::printf("  csvLineEnd: %s,\n", quoted(kCsvLineEnd).c_str());
    std::printf("  pollsBeforeQuiet: %d,\n", kPollsBeforeQuiet);
    std::printf("  quietPollSeconds: %.17g,\n", kQuietPollIdle);
    std::printf("  blinkHalfPeriodSeconds: %.17g,\n", kBlinkHalfPeriod);
    std::printf("});\n");
    return 0;
}
