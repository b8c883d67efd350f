#include "lesson_measuring/measuring_lesson.h"

#include "lesson_measuring/measure_check.h"
#include "lesson_measuring/reference_file.h"
#include "lesson_measuring/reference_file_report.h"

MeasuringLesson::MeasuringLesson(Display& display, std::string teacherCode, std::string referenceFile,
                                 MeasuringReport report)
    : display_(display),
      teacherCode_(std::move(teacherCode)),
      referenceFile_(std::move(referenceFile)),
      report_(std::move(report)),
      arrow_(display),
      shaft_(display),
      pages_(display, arrow_),
      keypad_(display, arrow_, shaft_),
      outputMenu_(display, results_, teacherCode_) {}

bool MeasuringLesson::loadReferenceFile() {
    const ReferenceReading reading = ReadReferenceFile(referenceFile_);
    if (reading.refused()) {
        ReportReferenceFileFailure(display_, reading, referenceFile_);
        return false;
    }
    results_.ReferenceSizes = reading.sizes;
    return true;
}

void MeasuringLesson::run() {
    display_.enterHiResMode();
    display_.clearScreen();
    arrow_.build();
    shaft_.draw();
    pages_.drawFrame();
    pages_.run();

    keypad_.drawPanel();
    shaft_.captureImage();
    for (int measureIndex = 1; measureIndex <= kMeasureCount; ++measureIndex) {
        shaft_.restoreImage();
        keypad_.enterMeasure();
        CheckMeasure(display_, arrow_, results_, measureIndex, keypad_.entryText());
    }

    // Told before the code, so that a window closed on the menu loses nothing.
    if (report_) report_(results_);
    outputMenu_.run();
}
