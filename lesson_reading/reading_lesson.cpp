/*
 * Runs the lesson from start to end: ruler, drum, combined reading, setting exercise, results. The
 * sections call their pages and questions in a fixed order and clear the text between them, while
 * one ReadingState carries positions, asked measures, captured images and tallies onward. The
 * ruler section has to come first, since it captures the arrow image that the drum's first page
 * places too.
 */
#include "lesson_reading/reading_lesson.h"

#include <string>

#include "display/colours.h"
#include "lesson_reading/combined_reading.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_pages.h"
#include "lesson_reading/drum_question.h"
#include "lesson_reading/reading_picture.h"
#include "lesson_reading/reading_results.h"
#include "lesson_reading/ruler_figure.h"
#include "lesson_reading/ruler_pages.h"
#include "lesson_reading/ruler_question.h"
#include "lesson_reading/setting_exercise.h"

namespace {

// Row 24 lies below what ClearRulerTextArea wipes, so a prompt there has to be overwritten with
// spaces.
void BlankPromptRow(Display& display, int width) {
    display.printAt(24, 2, std::string(static_cast<std::size_t>(width), ' '));
}

void RunRulerSection(Display& display, ReadingState& state) {
    DrawRulerFigure(display, state);
    RunRulerPage1(display);
    ClearRulerTextArea(display);
    RunRulerPage2(display, state);
    ClearRulerTextArea(display);
    RunRulerPage3(display, state);
    ClearRulerTextArea(display);
    RunRulerPage4(display, state);
    ClearRulerTextArea(display);

    // Page 4 leaves the arrow drawn at 183 but does not record it, so the state is brought in line
    // here: (183 - 33) / 20 = 7.5 mm.
    state.ArrowX = 183;
    // Counts from 0, so the measures go in slots 0 to 9; the drum exercise below counts 1 to 10.
    for (state.ExerciseIndex = 0; state.ExerciseIndex <= 9; state.ExerciseIndex += 1) {
        RunRulerQuestion(display, state);
        ClearRulerTextArea(display);
        BlankPromptRow(display, 45);
    }
}

void RunDrumSection(Display& display, ReadingState& state) {
    constexpr int kPromptWidth = 68;
    RunDrumPage1(display, state);
    ClearDrumTextArea(display);
    RunDrumPage2(display, state);
    ClearDrumTextArea(display);
    RunDrumPage3(display, state);
    ClearDrumTextArea(display);
    BlankPromptRow(display, kPromptWidth);
    RunDrumPage4(display);
    ClearDrumTextArea(display);
    BlankPromptRow(display, kPromptWidth);
    RunDrumPage5(display, state);
    ClearDrumTextArea(display);
    RunDrumPage6(display);
    ClearDrumTextArea(display);
    BlankPromptRow(display, kPromptWidth);
    RunDrumPage7(display, state);
    ClearDrumTextArea(display);
    BlankPromptRow(display, kPromptWidth);

    display.fillBox({395, 10}, {569, 70}, kHiResBlack);
    display.printAt(9, 56, "0  Goed !");
    display.printAt(7, 56, "0  Fout !");
    for (state.ExerciseIndex = 1; state.ExerciseIndex <= kExerciseQuestions; state.ExerciseIndex += 1) {
        RunDrumQuestion(display, state);
        ClearDrumTextArea(display);
    }
}

// The setting exercise starts from 17.50 mm, assembled from the sleeve and drum masters.
void RunSettingSection(Display& display, ReadingState& state) {
    AssembleReadingPicture(display, state, {556, 150, 326, PutAction::Xor});
    // Assembling the picture does not record where the drum stands, so these two values must match
    // the picture just drawn; DrumTop 150 reads as 0 hundredths.
    state.DrumEdgeX = 556;
    state.DrumTop = 150;
    // Left by the announcement's "SPATIE = verder." as well.
    RunSettingControl(display, state, textCells(23, 1, 23, 72));

    display.printAt(3, 11, "0  FOUT.");
    display.printAt(5, 11, "0  GOED.");
    for (state.SettingQuestion = 1; state.SettingQuestion <= kExerciseQuestions; state.SettingQuestion += 1) {
        RunSettingQuestion(display, state);
        // Starts below the tallies on rows 3 and 5 and below the assembled picture, which ends at
        // y 95, so both stay for the next question.
        display.fillBox({3, 105}, {575, 194}, kHiResBlack);
    }
}

}  // namespace

void ReadingLesson::run() {
    display_.enterHiResMode();
    display_.hideKeyLine();
    display_.clearScreen();
    display_.setTextWindow(1, 25);

    RunRulerSection(display_, state_);
    RunDrumSection(display_, state_);
    RunCombinedReadingPages(display_, state_);
    RunSettingSection(display_, state_);
    // Told before the code, so that a window closed on the results page loses nothing.
    const std::string teacherNote =
        report_ ? report_({state_.RulerGood, state_.DrumGood, state_.SettingGood, ReadingMark(state_)}) : "";
    ShowReadingResults(display_, state_, isTeacherCode_, teacherNote);
}
