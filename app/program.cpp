/*
 * Runs the program's main loop: graphics check, menu or fixed lesson, the lesson itself, and round
 * again. runLesson gives lessons 2 and 3 the code check and a report bound to the pupil's name. A
 * ProgramExit thrown anywhere in the loop ends it, and RunProgram returns its status.
 */
#include "app/program.h"

#include "app/name_page.h"
#include "app/start_up.h"
#include "lesson_measuring/measuring_lesson.h"
#include "lesson_names/names_lesson.h"
#include "lesson_reading/reading_lesson.h"
#include "settings/teacher_code.h"

namespace {

// One lesson, on lesson objects of its own: whatever it leaves behind is gone afterwards.
// A lesson that cannot be given has shown why; the main menu follows either way.
void runLesson(Display& display, int choice, const Settings& settings, const LessonReports& reports,
               const std::optional<ReferenceSource>& reference, const ProgramEntry& entry) {
    const auto isTeacherCode = [hash = settings.teacherCodeHash.value](const std::string& capitals) {
        return MatchesTeacherCode(hash, capitals);
    };
    // A name the platform gives is not asked again.
    std::string pupil = entry.pupilName;
    // When the settings ask for no name, pupil stays empty and the reports get it so.
    const auto askName = [&] {
        if (pupil.empty() && settings.asksPupilName()) pupil = AskPupilName(display);
    };
    switch (choice) {
    case 1: NamesLesson(display, reports.names).run(); return;
    case 2: {
        askName();
        ReadingReport report;
        // Without a listener report stays empty. It refers to pupil and reports, so it must not
        // outlive this call; the lesson that holds it is gone by then.
        if (reports.reading) report = [&](const ReadingScore& score) { return reports.reading(pupil, score); };
        ReadingLesson(display, isTeacherCode, report).run();
        return;
    }
    default: {
        MeasuringReport report;
        if (reports.measuring)
            report = [&](const MeasuringResults& results) { return reports.measuring(pupil, results); };
        MeasuringLesson lesson(display, isTeacherCode,
                               reference ? *reference : ReferenceFileAt(settings.referenceFile.value), report);
        // Loaded before the name is asked, so no pupil types a name for a lesson that cannot be
        // given.
        if (!lesson.loadReferenceFile()) return;
        askName();
        lesson.run();
    }
    }
}

}  // namespace

int RunProgram(Display& display, const Settings& settings, const LessonReports& reports,
               const std::optional<ReferenceSource>& reference, const ProgramEntry& entry) {
    try {
        for (;;) {
            if (!GraphicsCheck(display)) {
                ShowGraphicsErrorPage(display);
                return 1;
            }
            const int choice = entry.onlyLesson != 0 ? entry.onlyLesson : MainMenu(display);
            // Choice 4 must be caught here, as runLesson takes whatever is not 1 or 2 for lesson
            // 3.
            if (choice == 4) return 0;
            runLesson(display, choice, settings, reports, reference, entry);
            if (entry.onlyLesson != 0) return 0;
            display.resetGraphicsState();
        }
    } catch (const ProgramExit& exit) {
        // Shows what was drawn just before the throw, if it is not on the screen yet.
        display.presentIfChanged();
        return exit.status;
    }
}

int RunProgram(Backend& backend, const Settings& settings, const LessonReports& reports) {
    Display display(backend);
    return RunProgram(display, settings, reports);
}
