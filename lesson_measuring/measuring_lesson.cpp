/*
 * Runs the lesson from the arrow and shaft drawings through the instruction pages and ten keypad
 * entries to the output menu. loadReferenceFile has to succeed before run, because each entry is
 * judged against the sizes it stores. The images, the current entry and the results all travel
 * between the steps in state_.
 */
#include "lesson_measuring/measuring_lesson.h"

#include "lesson_measuring/instruction_pages.h"
#include "lesson_measuring/keypad.h"
#include "lesson_measuring/lesson_arrow.h"
#include "lesson_measuring/measure_check.h"
#include "lesson_measuring/output_menu.h"
#include "lesson_measuring/reference_file.h"
#include "lesson_measuring/reference_file_report.h"
#include "lesson_measuring/shaft_figure.h"

MeasuringLesson::MeasuringLesson(Display& display, std::function<bool(const std::string& capitals)> isTeacherCode,
                                 ReferenceSource reference, MeasuringReport report)
    : display_(display),
      isTeacherCode_(std::move(isTeacherCode)),
      reference_(std::move(reference)),
      report_(std::move(report)) {}

bool MeasuringLesson::loadReferenceFile() {
    const ReferenceReading reading = ReadReferenceSizes(reference_.read());
    if (reading.refused()) {
        ReportReferenceFileFailure(display_, reading, reference_.path);
        return false;
    }
    // Set only after the refusal test, so a refused file leaves the stored sizes as they were.
    state_.Results.ReferenceSizes = reading.sizes;
    return true;
}

void MeasuringLesson::run() {
    display_.enterHiResMode();
    display_.clearScreen();
    BuildArrowImage(display_, state_);
    DrawShaftFigure(display_);
    DrawInstructionFrame(display_);
    RunInstructionPages(display_, state_);

    DrawKeypad(display_);
    // Captured once before the loop, since every turn, the first included, begins by putting this
    // image back.
    CaptureShaftImage(display_, state_);
    for (int measureIndex = 1; measureIndex <= kMeasureCount; ++measureIndex) {
        RestoreShaftImage(display_, state_);
        EnterMeasure(display_, state_, measureIndex);
        CheckMeasure(display_, state_, measureIndex);
    }

    // Told before the code, so that a window closed on the menu loses nothing.
    const std::string teacherNote = report_ ? report_(state_.Results) : "";
    RunOutputMenu(display_, state_.Results, isTeacherCode_, teacherNote);
}
