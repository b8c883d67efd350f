// schroefmaat in a web page: the lessons on the page's canvas.
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string>

#include <emscripten.h>

#include "app/program_start.h"
#include "display/backend/web/web_backend.h"
#include "files/standard_error.h"
#include "results/lesson_outcome.h"
#include "results/mastery_score.h"
#include "results/pupil_name.h"
#include "results/result_sheet.h"
#include "results/results_csv.h"
#include "results/results_reading.h"
#include "results/results_reports.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/xdg_folders.h"
#include "web/handed_reference_file.h"
#include "web/page_boundary.h"
#include "web/teacher_code_check.h"

// The page keeps results in the browser's storage (results_store.js); 0 when it could not.
EM_JS(int, webKeepResultsLine, (const char* header, const char* line),
      { return schroefmaat.resultsStore.append(UTF8ToString(header), UTF8ToString(line)) ? 1 : 0; });

// The pupil's hand-in of the lesson just ended, offered on the page (result_sheet.js).
EM_JS(void, webOfferResultSheet, (const char* lesson, const char* sheet),
      { schroefmaat.resultSheet.offer(UTF8ToString(lesson), UTF8ToString(sheet)); });

// The sheet of a line as the program wrote it.
void offerResultSheet(const std::string& line) {
    const ResultsReading reading = ReadResultsText(ResultsHeader() + line, "");
    if (reading.records.empty()) return;
    const ResultsRecord& record = reading.records.front();
    webOfferResultSheet(record.fields[ResultsColumn("Les")].c_str(), ResultSheetPage(record).c_str());
}

// A page has no computer name of its own; the browser's storage is one computer's anyway.
constexpr const char* kBrowserComputer = "browser";

// The formatter would split the JavaScript !== into "!= =".
// clang-format off
EM_JS(void, webShowTeacherCode, (int own), { schroefmaat.teacherPanel.showCode(own !== 0); });
// clang-format on

// The page's SCHROEFMAAT_CODE and SCHROEFMAAT_CODE_SHA256 come from its settings file, not
// from an environment.
const CodeVariablePlace kCodeInPageSettings = {
    "schroefmaat-config.js, bij SCHROEFMAAT_CODE",
    "Geef SCHROEFMAAT_CODE in schroefmaat-config.js vijf letters A-Z tussen aanhalingstekens, "
    "bijvoorbeeld SCHROEFMAAT_CODE: \"MOTOR\".",
    "schroefmaat-config.js, bij SCHROEFMAAT_CODE_SHA256",
    "Zet in schroefmaat-config.js de regel SCHROEFMAAT_CODE_SHA256: \"...\" die schroefmaat --code-hash geeft.",
    "Laat in schroefmaat-config.js alleen SCHROEFMAAT_CODE_SHA256 staan (of alleen SCHROEFMAAT_CODE)."};
const std::string kMasteryScorePlace = std::string("schroefmaat-config.js, bij ") + kMasteryScoreVariable;
const std::string kMasteryScoreMend = std::string("Geef ") + kMasteryScoreVariable +
                                      " een getal als 70 of 72.5, of verwijder de regel: dan geldt " +
                                      std::to_string(kDefaultMasteryScore) + ".";

// Each lesson's outcome for the page (scorm_runtime.js reports it to a learning platform),
// with the settings' pass mark, handed over by parts (lesson_outcome.js).
// clang-format off
EM_JS(void, webOutcomeBegin, (int lesson, double score, const char* scoreText, double masteryScore), {
  schroefmaat.lessonOutcome.begin(lesson, score, UTF8ToString(scoreText), masteryScore);
});
EM_JS(void, webOutcomeInteraction, (const char* id, const char* response, const char* correctResponse, int correct), {
  schroefmaat.lessonOutcome.interaction(UTF8ToString(id), UTF8ToString(response), UTF8ToString(correctResponse),
                                        correct !== 0);
});
EM_JS(void, webOutcomeEnd, (), { schroefmaat.lessonOutcome.end(); });
// clang-format on

void tellPage(const LessonOutcome& outcome, double masteryScore) {
    webOutcomeBegin(outcome.lesson, outcome.score, outcome.scoreText.c_str(), masteryScore);
    for (const LessonInteraction& part : outcome.interactions)
        webOutcomeInteraction(part.id.c_str(), part.studentResponse.c_str(), part.correctResponse.c_str(),
                              part.correct ? 1 : 0);
    webOutcomeEnd();
}

// The page's arguments (scorm_runtime.js gives them): a lesson 1-3 to give alone (anything
// else is the menu), then the pupil's name and number as a learning platform gives them.
ProgramEntry entryOf(int argc, char** argv) {
    ProgramEntry entry;
    const std::string lesson = argc > 1 ? argv[1] : "";
    if (lesson == "1" || lesson == "2" || lesson == "3") entry.onlyLesson = lesson[0] - '0';
    const std::string name = argc > 2 ? argv[2] : "";
    const std::string number = argc > 3 ? argv[3] : "";
    entry.pupilName = PlatformPupilName(name, number);
    return entry;
}

// The panel's calls into the program that may wait for the browser are done here, on the
// program's own stack, before and after each of its waits (schroefmaat.program.ask, web/program.js).
class PageBackend : public WebBackend {
public:
    void idle(double maxSeconds) override {
        pageCalls();
        WebBackend::idle(maxSeconds);
        pageCalls();
    }

private:
    static void pageCalls() {
        webCheckPanelCodes();
        webMakeAskedSettings();
    }
};

int main(int argc, char** argv) {
    const ProgramStart start([](const char* name) { return std::getenv(name); }, kSystemConfigFolder,
                             kCodeInPageSettings, "schroefmaat", SayOnStandardError);
    // The page has no invalid-setting page: its note over the canvas says what is wrong.
    if (const SettingsError* invalid = start.invalid()) {
        announceProgramEnd(2, invalid->what());
        return 2;
    }
    double masteryScore = kDefaultMasteryScore;
    try {
        masteryScore = MasteryScoreSetting(std::getenv(kMasteryScoreVariable), kMasteryScorePlace, kMasteryScoreMend);
    } catch (const SettingsError& invalid) {
        announceProgramEnd(2, invalid.what());
        return 2;
    }
    webShowTeacherCode(start.settings().ownTeacherCode());
    KeepPanelCodeHash(start.settings().teacherCodeHash.value);
    PageBackend backend;
    try {
        const std::string header = ResultsHeader();
        const LessonReports results =
            CsvResultsReports([] { return LocalStamp(std::time(nullptr), "", kBrowserComputer); },
                              [&header](const std::string& line) -> std::optional<LineNotKept> {
                                  offerResultSheet(line);
                                  if (webKeepResultsLine(header.c_str(), line.c_str()) != 0) return std::nullopt;
                                  return LineNotKept{"de opslag van de browser is vol of afgesloten"};
                              });
        Display display(backend);
        const int status =
            start.run(display, BothReports(results, OutcomeReports([masteryScore](const LessonOutcome& outcome) {
                                               tellPage(outcome, masteryScore);
                                           })),
                      HandedReferenceFile(), entryOf(argc, argv));
        announceProgramEnd(status, "");
        return status;
    } catch (const std::exception& error) {
        SayOnStandardError(std::string("schroefmaat: ") + error.what());
        announceProgramEnd(1, error.what());
        return 1;
    }
}
