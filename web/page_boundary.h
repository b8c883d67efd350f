#pragma once
#include <emscripten/em_macros.h>

// The one boundary between the program and the page. The page reaches the program only
// through schroefmaat.program (web/program.js), which calls the exports below; the program
// reaches the page only through the calls below, each an EM_JS that calls one method of the
// page object schroefmaat. The web backend's own calls are in its header, included here. Names
// both sides use (files, folders, keys, bounds) come from shared_constants.js
// (web/shared_constants_main.cpp), never from either side's own text.
#include "display/backend/web/page_calls.h"

extern "C" {

// The program's calls into the page (EM_JS in web/web_main.cpp unless named).

// Keeps a results line under its header in the browser's storage; 0 when it could not.
int webKeepResultsLine(const char* header, const char* line) EM_IMPORT(webKeepResultsLine);
// Offers the pupil the hand-in sheet (HTML) of the lesson just ended.
void webOfferResultSheet(const char* lesson, const char* sheet) EM_IMPORT(webOfferResultSheet);
// Tells the panel whether a code of the school's own is in force (not the published one).
void webShowTeacherCode(int own) EM_IMPORT(webShowTeacherCode);
// A lesson's outcome, in parts: begun with its score and pass mark, one call per question
// group, then ended, when the page hands it on as one.
void webOutcomeBegin(int lesson, double score, const char* scoreText, double masteryScore) EM_IMPORT(webOutcomeBegin);
void webOutcomeInteraction(const char* id, const char* response, const char* correctResponse, int correct)
    EM_IMPORT(webOutcomeInteraction);
void webOutcomeEnd() EM_IMPORT(webOutcomeEnd);
// The oldest code typed in the panel that waits for its check (in the program's memory), or
// nullptr; then its answer, which frees it (web/teacher_code_check.cpp).
char* webNextPanelCode() EM_IMPORT(webNextPanelCode);
void webPanelCodeChecked(int right) EM_IMPORT(webPanelCodeChecked);
// The oldest settings the panel asks to make: the code typed twice and the two paths into
// texts[4]; its choices (the bits of web/asked_settings.h), or -1 when none waits; then
// whether they were made (web/settings_maker.cpp).
int webNextAskedSettings(char** texts) EM_IMPORT(webNextAskedSettings);
void webSettingsMade(int madeThem) EM_IMPORT(webSettingsMade);
// Whether the browser offers Web Crypto; then PBKDF2-SHA256 by it into key, suspending the
// program (ASYNCIFY), 0 when it refused (web/code_crypto_page.cpp, on the browser's crypto,
// not the page's scripts).
int webHasWebCrypto() EM_IMPORT(webHasWebCrypto);
int webDeriveBits(const char* password, int passwordSize, const char* salt, int saltSize, unsigned rounds,
                  unsigned char* key, int keySize) EM_IMPORT(__asyncjs__webDeriveBits);

// The page's calls into the program (EMSCRIPTEN_KEEPALIVE in web/*.cpp); the program calls
// the two that may wait itself too (web/web_main.cpp). A text returned lives in the program
// until the next call of the same function.

// Room for the reference file's bytes, which the page fills and then hands over.
char* webReferenceFileRoom(int length);
// Hands over the bytes put in the room as the reference file.
void webHandReferenceFileBytes();
// Hands over only the size of a reference file too large to take in.
void webHandReferenceFileSize(double size);
// There is no reference file.
void webTakeAwayReferenceFile();
// The server did not give the reference file: its status (0: no answer came).
void webHandReferenceFileRefusal(int status);
// Reads the handed-over file as lesson 3 will; true when the lesson can begin with it.
bool webReadReferenceFile();
// Of the last reading: the ten sizes a line each, or the reason and the advice.
const char* webReferenceFileText();
// Of the last reading: the notes for the teacher, a line each.
const char* webReferenceFileNotes();
// Makes the settings the panel asked for, each from the code typed twice (wiped) and two
// paths, and answers each (webNextAskedSettings). Hashing may wait for the browser's crypto:
// only on a stack free to wait (schroefmaat.program.ask, or the program's own between its
// waits).
void webMakeAskedSettings();
// Of the last making: why it was refused, the settings line, the page's line, and both files.
const char* webMadeSettingsRefusal();
const char* webMadeSettingsLine();
const char* webMadePageLine();
const char* webMadeSettingsFile();
const char* webMadePageSettingsFile();
// Checks the codes typed in the panel that wait (webNextPanelCode), each wiped, and answers
// each: whether it is the teacher's code. On a stack free to wait, as webMakeAskedSettings.
void webCheckPanelCodes();
// The class overview page (HTML) of the files in the overview folder.
const char* webClassOverviewPage();
// The class overview's workbook of the files in the overview folder, as its cells in JSON
// (web/sheet_cells_json.h).
const char* webClassOverviewCells();
// The school's package of kind (its index in kScormPackageKinds) from the files in the school
// package folder, into kSchoolPackageMade; why not, in Dutch, or "" when it was made.
const char* webSchoolPackage(int kind);
}
