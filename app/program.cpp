#include "app/program.h"

#include <optional>

#include "app/start_up.h"
#include "lesson_measuring/measuring_lesson.h"
#include "lesson_names/names_lesson.h"
#include "lesson_reading/reading_lesson.h"

namespace {

// One lesson, on lesson objects of its own: whatever it leaves behind is gone afterwards.
// Returns the exit status when the lesson cannot be given, nothing when it ended.
std::optional<int> runLesson(Display& display, int choice, const Settings& settings,
                             const LessonReports& reports) {
    switch (choice) {
    case 1:
        NamesLesson(display).run();
        return std::nullopt;
    case 2:
        ReadingLesson(display, settings.teacherCode.value, reports.reading).run();
        return std::nullopt;
    default: {
        MeasuringLesson lesson(display, settings.teacherCode.value, settings.referenceFile.value, reports.measuring);
        if (!lesson.loadReferenceFile()) return 1;
        lesson.run();
        return std::nullopt;
    }
    }
}

}  // namespace

int runProgram(Display& display, const Settings& settings, const LessonReports& reports) {
    try {
        for (;;) {
            if (!GraphicsCheck(display)) {
                ShowGraphicsErrorPage(display);
                return 1;
            }
            const int choice = MainMenu(display);
            if (choice == 4) return 0;
            if (const std::optional<int> status = runLesson(display, choice, settings, reports)) {
                display.presentIfChanged();
                return *status;
            }
            display.resetGraphicsState();
        }
    } catch (const ProgramExit& exit) {
        display.presentIfChanged();
        return exit.status;
    }
}

int runProgram(Backend& backend, const Settings& settings, const LessonReports& reports) {
    Display display(backend);
    return runProgram(display, settings, reports);
}
