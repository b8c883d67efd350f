/*
 * Reads the settings at construction and keeps a SettingsError instead of letting it out, so the
 * caller can still open a window; run then shows that error's page or starts the program.
 */
#include "app/program_start.h"

#include "app/program.h"
#include "app/settings_error_page.h"

ProgramStart::ProgramStart(const Environment& environment, const std::string& systemFolder,
                           const CodeVariablePlace& codePlace, const std::string& programName,
                           const ErrorLine& sayError) {
    try {
        // If this throws, nothing is assigned: settings_ keeps its defaults, and resultsPlace
        // works from those.
        settings_ = ReadSettings(environment, systemFolder, codePlace);
    } catch (const SettingsError& error) {
        sayError(programName + ": " + error.what());
        invalid_ = error;
    }
}

ResultsPlace ProgramStart::resultsPlace(const ResultsPlace& unlessNamed) const {
    return ResultsPlaceOf(settings_.resultsFile, unlessNamed);
}

int ProgramStart::run(Display& display, const LessonReports& reports, const std::optional<ReferenceSource>& reference,
                      const ProgramEntry& entry) const {
    if (invalid_) return ShowSettingsErrorPage(display, *invalid_);
    return RunProgram(display, settings_, reports, reference, entry);
}
