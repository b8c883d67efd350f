#include "app/settings_error_page.h"

#include <vector>

#include "display/backend/program_exit.h"
#include "display/colours.h"

namespace {

constexpr int kLeft = 3;
constexpr int kWidth = 76;

// Each part has rows of its own, so the headings stand still whatever the texts' lengths;
// text beyond a part's rows is cut (only a very long path could need them).
struct Part {
    int row;
    int rows;
    const char* heading;
};
constexpr Part kProblem{4, 3, "Wat is er mis:"};
constexpr Part kPlace{9, 4, "Waar:"};
constexpr Part kMend{15, 7, "Zo lost u het op:"};

// Breaks the text at blanks into lines of at most kWidth; a longer word (a path) is cut.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > kWidth) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        while (lines.back().size() + word.size() > kWidth) {
            const std::size_t room = kWidth - lines.back().size();
            lines.back() += word.substr(0, room);
            word.erase(0, room);
            lines.emplace_back();
        }
        lines.back() += word;
    }
    return lines;
}

void printPart(Display& display, const Part& part, const std::string& text) {
    display.setTextColour(kLightCyan);
    display.printAt(part.row, kLeft, part.heading);
    display.setTextColour(kWhite);
    const std::vector<std::string> lines = wrapped(text);
    for (int k = 0; k < part.rows && k < static_cast<int>(lines.size()); ++k)
        display.printAt(part.row + 1 + k, kLeft + 2, lines[k]);
}

}  // namespace

int ShowSettingsErrorPage(Display& display, const SettingsError& error) {
    display.enterTextMode();
    display.setTextColour(kYellow, kBlack, kBlack);
    display.setTextWindow(1, 25);
    display.clearScreen();
    display.printAt(2, kLeft, "De schroefmaat kan niet beginnen: een instelling klopt niet.");
    printPart(display, kProblem, error.problem);
    printPart(display, kPlace, error.place);
    printPart(display, kMend, error.mend);
    display.setTextColour(kYellow);
    display.printAt(24, kLeft, "Druk op een toets om te stoppen.");
    try {
        display.waitForAnyKey();
    } catch (const ProgramExit&) {
        // A closed window ends the page as a key does.
    }
    return 2;
}
