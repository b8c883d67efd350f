// Writes shared_constants.js: what the page's scripts and its service worker share with the
// program, taken from the program's own tables, so that no script states them by hand. Run at
// build time; the page loads the script before its own, the service worker imports it.
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/scorm_package_kinds.h"
#include "display/backend/backend.h"
#include "display/backend/pointer_event.h"
#include "display/backend/web/web_key_names.h"
#include "display/idle_rule.h"
#include "lesson_measuring/reference_file.h"
#include "results/class_overview_cells.h"
#include "results/mastery_score.h"
#include "results/results_csv.h"
#include "results/results_place.h"
#include "results/results_reading.h"
#include "settings/page_settings_file.h"
#include "settings/setting_keys.h"
#include "settings/teacher_code.h"
#include "web/asked_settings.h"
#include "web/class_overview_folder.h"
#include "web/ended_notes.h"
#include "web/js_string_literal.h"
#include "web/kept_copy.h"
#include "web/school_package_folder.h"
#include "web/sheet_library.h"

namespace {

// Appends the text printf makes of format and the values.
__attribute__((format(printf, 2, 3))) void line(std::string& out, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    std::va_list again;
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    out.append(text, 0, static_cast<std::size_t>(length));
}

// The whole script, made before any of it is written, so that a fault writes none of it.
std::string constants() {
    std::string out;
    line(out, "// Made at build time from the program's own tables; do not edit.\n");
    line(out, "const schroefmaatShared = Object.freeze({\n");
    line(out, "  typeAheadKeys: %zu,\n", kTypeAheadKeys);
    line(out, "  pointerEventsKept: %zu,\n", kPointerEventsKept);
    line(out, "  pointerKinds: Object.freeze({ press: %d, wheel: %d }),\n", static_cast<int>(PointerEvent::Kind::Press),
         static_cast<int>(PointerEvent::Kind::Wheel));
    line(out, "  keyTexts: Object.freeze({\n");
    for (const WebKeyName& key : WebKeyNames()) line(out, "    %s: %s,\n", key.name, JsStringLiteral(key.text).c_str());
    line(out, "  }),\n");
    line(out, "  settingNames: Object.freeze([");
    for (const char* name : kPageVariables)
        line(out, "%s%s", name == kPageVariables[0] ? "" : ", ", JsStringLiteral(name).c_str());
    line(out, "]),\n");
    line(out, "  codeSetting: %s,\n", JsStringLiteral(kCodeVariable).c_str());
    line(out, "  codeHashSetting: %s,\n", JsStringLiteral(kCodeHashVariable).c_str());
    line(out, "  masteryScoreSetting: %s,\n", JsStringLiteral(kMasteryScoreVariable).c_str());
    line(out, "  masteryScoreRule: %s,\n", JsStringLiteral(kMasteryScoreRule).c_str());
    line(out, "  askedSettingsChoices: Object.freeze({ fixed: %d, asksPupilName: %d }),\n", kFixedSettings,
         kAsksPupilName);
    line(out, "  codeHashRounds: %u,\n", kCodeHashIterations);
    line(out, "  mostCodeHashRounds: %u,\n", kMostCodeHashIterations);
    line(out, "  referenceFileName: %s,\n", JsStringLiteral(kReferenceFileName).c_str());
    line(out, "  keptCopyHeader: %s,\n", JsStringLiteral(kKeptCopyHeader).c_str());
    line(out, "  settingsFileName: %s,\n", JsStringLiteral(kSettingsFileName).c_str());
    line(out, "  pageSettingsFileName: %s,\n", JsStringLiteral(kPageSettingsFileName).c_str());
    line(out, "  referenceFileMaxBytes: %ju,\n", kReferenceFileMaxBytes);
    line(out, "  resultsFileMaxBytes: %ju,\n", kMaxResultsFileSize);
    line(out, "  scormPackages: Object.freeze([\n");
    for (const ScormPackageKind& kind : kScormPackageKinds)
        line(out, "    Object.freeze({ fileName: %s, label: %s }),\n", JsStringLiteral(kind.fileName).c_str(),
             JsStringLiteral(kind.label).c_str());
    line(out, "  ]),\n");
    line(out, "  classOverviewSheetFile: %s,\n", JsStringLiteral(kClassOverviewSheetFile).c_str());
    line(out, "  sheetLibraryFile: %s,\n", JsStringLiteral(kSheetLibraryFile).c_str());
    line(out, "  schoolPackageFolder: %s,\n", JsStringLiteral(kSchoolPackageFolder).c_str());
    line(out, "  schoolPackageMade: %s,\n", JsStringLiteral(kSchoolPackageMade).c_str());
    line(out, "  endedNotes: Object.freeze({\n");
    for (const EndedNote& note : kEndedNotes)
        line(out, "    %d: Object.freeze({ text: %s, startAgain: %s }),\n", note.status,
             JsStringLiteral(note.text).c_str(), note.startAgain ? "true" : "false");
    line(out, "  }),\n");
    line(out, "  endedOtherwise: %d,\n", kEndedOtherwise);
    line(out, "  resultsFileName: %s,\n", JsStringLiteral(kResultsFileName).c_str());
    line(out, "  csvLineEnd: %s,\n", JsStringLiteral(kCsvLineEnd).c_str());
    line(out, "  csvByteOrderMark: %s,\n", JsStringLiteral(std::string(kCsvByteOrderMark)).c_str());
    line(out, "  classOverviewFolder: %s,\n", JsStringLiteral(kClassOverviewFolder).c_str());
    line(out, "  pollsBeforeQuiet: %d,\n", kPollsBeforeQuiet);
    line(out, "  quietPollSeconds: %.17g,\n", kQuietPollIdle);
    line(out, "  blinkHalfPeriodSeconds: %.17g,\n", kBlinkHalfPeriod);
    line(out, "});\n");
    return out;
}

}  // namespace

int main() {
    try {
        std::fputs(constants().c_str(), stdout);
    } catch (const std::invalid_argument& error) {
        // A garbled text must stop the build, not reach the page.
        std::fprintf(stderr, "schroefmaat-shared-constants: %s\n", error.what());
        return 1;
    }
    return 0;
}
