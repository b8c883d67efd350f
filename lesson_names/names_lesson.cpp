/*
 * Runs the lesson as a loop: build the screen, show the presentation pages, hold the quiz, and
 * start again while the quiz returns true. The state carries the arrow image and help number
 * between these steps.
 */
#include "lesson_names/names_lesson.h"

#include "display/colours.h"
#include "lesson_names/help_pages.h"
#include "lesson_names/names_quiz.h"
#include "lesson_names/names_screen.h"
#include "lesson_names/presentation_pages.h"
#include "lesson_names/verder_pointer.h"

namespace {

void PresentParts(Display& display, NamesState& state) {
    const HelpPagePrinter showHelpPage = [&display](int number) { ShowHelpPage(display, number); };
    for (int page = 1; page <= kPresentationPageCount; ++page) {
        state.HelpNumber = page;
        ShowPresentationPage(display, page);
        WaitForVerder(display, state.ArrowImage, state.HelpNumber, showHelpPage);
        // The drawing, its lines and the button panel stay.
        display.fillBox({1, 91}, {499, 185}, kHiResBlack);
        // The two fills skip y = 186, where the line above the prompt row runs, and stop at x =
        // 499, just before the button panel.
        display.fillBox({1, 187}, {499, 199}, kHiResBlack);
    }
}

}  // namespace

void NamesLesson::run() {
    for (;;) {
        // Every start over begins from nothing: the counters are 0 again.
        state_ = NamesState{};
        display_.enterHiResMode();
        display_.clearScreen();
        display_.hideKeyLine();
        display_.setTextWindow(1, 25);
        // Must follow the reset of state_, which would empty ArrowImage again before WaitForVerder
        // gets it.
        state_.ArrowImage = BuildNamesScreen(display_);
        PresentParts(display_, state_);
        if (!RunNamesQuiz(display_, state_, report_)) return;
    }
}
