/*
 * Builds the report's strings once and gives them twice, on standard error and then on the text
 * screen, before waiting for a key. The reading must be a refused one, because its refusal is
 * dereferenced without a test.
 */
#include "lesson_measuring/reference_file_report.h"

#include <filesystem>

#include "display/colours.h"
#include "files/standard_error.h"

void ReportReferenceFileFailure(Display& display, const ReferenceReading& reading, const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).lexically_normal().parent_path();
    const std::string what = RefusalReason(*reading.refusal) + ": " + std::filesystem::path(path).filename().string();
    const std::string advice = RefusalAdvice(*reading.refusal);
    // When the working directory cannot be determined, absolute sets error instead of throwing,
    // and "." stands for the folder.
    const std::string where = error ? std::string(".") : folder.string();
    SayOnStandardError("schroefmaat: " + what + "\nGezocht in de map: " + where);
    if (!advice.empty()) SayOnStandardError(advice);

    display.setTextColour(kYellow, kBlack);
    display.clearScreen();
    display.printAt(2, 1, what, true);
    display.printText("Gezocht in de map:", true);
    // A long folder runs on over the next rows; the prompt keeps its own row.
    display.printText(where, true);
    if (!advice.empty()) {
        display.printText("", true);
        display.printText(advice, true);
    }
    display.printAt(24, 1, "Druk op een toets.");
    display.waitForAnyKey();
}
