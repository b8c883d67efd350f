#pragma once
#include <functional>
#include <optional>
#include <string>

#include "app/program.h"
#include "display/display.h"
#include "lesson_measuring/reference_file.h"
#include "results/lesson_reports.h"
#include "results/results_place.h"
#include "settings/environment.h"
#include "settings/settings.h"

// The start the desktop program, the web page and the replay driver share: the settings
// first, then the invalid-setting page or the program.
class ProgramStart {
public:
    // Where a line for the user goes at once: standard error (SayOnStandardError) but in tests.
    using ErrorLine = std::function<void(const std::string& line)>;

    // Reads the settings (ReadSettings, with the school's file in systemFolder). An invalid
    // one is said on sayError at once, after programName: a window may never open to show its page.
    ProgramStart(const Environment& environment, const std::string& systemFolder, const CodeVariablePlace& codePlace,
                 const std::string& programName, const ErrorLine& sayError);

    const Settings& settings() const { return settings_; }

    // The invalid setting, or nullptr when the settings are in order.
    const SettingsError* invalid() const { return invalid_ ? &*invalid_ : nullptr; }

    // Where the settings send results; unlessNamed when they name no place.
    ResultsPlace resultsPlace(const ResultsPlace& unlessNamed) const;

    // The invalid-setting page, or the program with reports (and lesson 3's reference file
    // from reference, when given, and entry: RunProgram); returns the exit status.
    int run(Display& display, const LessonReports& reports,
            const std::optional<ReferenceSource>& reference = std::nullopt, const ProgramEntry& entry = {}) const;

private:
    Settings settings_;
    std::optional<SettingsError> invalid_;
};
