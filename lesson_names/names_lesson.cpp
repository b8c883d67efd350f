#include "lesson_names/names_lesson.h"

#include "lesson_names/verder_pointer.h"
#include "lesson_names/help_pages.h"
#include "lesson_names/names_screen.h"
#include "lesson_names/presentation_pages.h"

void NamesLesson::run() {
    for (;;) {
        display_.enterHiResMode();
        display_.clearScreen();
        display_.hideKeyLine();
        display_.setTextWindow(1, 25);
        ArrowImage = BuildNamesScreen(display_);
        quiz_.resetCounters();
        presentParts();
        if (!quiz_.run()) return;
    }
}

void NamesLesson::presentParts() {
    const HelpPagePrinter showHelpPage = [this](int number) { ShowHelpPage(display_, number); };
    for (int page = 1; page <= kPresentationPageCount; ++page) {
        HelpNumber = page;
        ShowPresentationPage(display_, page);
        WaitForVerder(display_, ArrowImage, HelpNumber, showHelpPage);
        // The drawing, its lines and the button panel stay.
        display_.fillBox({1, 91}, {499, 185}, 0);
        display_.fillBox({1, 187}, {499, 199}, 0);
    }
}
