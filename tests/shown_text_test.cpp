#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "display/screen_text.h"
#include "lesson_measuring/output_menu.h"
#include "lesson_reading/drum_figure.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/reading_picture.h"
#include "lesson_reading/ruler_arrow.h"
#include "lesson_reading/ruler_figure.h"
#include "tests/display_test_support.h"
#include "tests/reading_deel3_rig.h"

namespace {

// Keeps every text the display hands over.
class TextKeepingBackend : public HeadlessBackend {
public:
    std::vector<ShownText> texts;
    bool readsText() const override { return true; }
    void showText(const ShownText& text) override { texts.push_back(text); }
};

struct TextRig {
    TextKeepingBackend backend;
    Display display{backend};
};

// A step that lets the program poll (and so present and idle) with nothing typed until
// the backend's clock has run this far.
struct IdleUntil {
    HeadlessBackend& backend;
    PollSteps& steps;
    double until;
    void operator()() const {
        if (backend.elapsed() < until) steps.push_front(*this);
    }
};

}  // namespace

TEST(ShownText, ReadsPrintedCharactersOnlyWhileTheyShow) {
    TestDisplay t;
    t.display.printAt(2, 3, "Maat # 7 ?");
    t.display.printAt(4, 1, "PIJL");
    t.display.fillBox({8, 24}, {15, 31});  // row 4, column 2 drawn over
    t.display.printAt(5, 1, "klok 10:00:00");
    // A copy of a printed "M" looks like one, but nothing was printed there.
    t.display.putImage({0, 48}, t.display.grabImage({16, 8}, {23, 15}), PutAction::Copy);
    // Covered and uncovered again, as the arrow pointer passes.
    const Image block = t.display.grabImage({8, 24}, {15, 31});
    t.display.putImage({24, 24}, block, PutAction::Xor);
    const ShownText covered = shownText(t.display.screen(), std::nullopt);
    t.display.putImage({24, 24}, block, PutAction::Xor);
    const ShownText text = shownText(t.display.screen(), CellSpan{5, 6, 8});
    EXPECT_TRUE(text.picture);
    ASSERT_EQ(text.rows.size(), 25u);
    EXPECT_EQ(text.rows[0], "");
    EXPECT_EQ(text.rows[1], "  Maat # 7 ?");
    EXPECT_EQ(covered.rows[3], "P J");
    EXPECT_EQ(text.rows[3], "P JL");
    EXPECT_EQ(text.rows[4], "klok");
    EXPECT_EQ(text.rows[6], "");
}

// Text that scrolls up keeps being read; the row it leaves is empty.
TEST(ShownText, ScrolledTextIsStillRead) {
    TestDisplay t;
    t.display.setTextWindow(1, 24);
    t.display.printAt(23, 1, "BOVEN", true);
    t.display.printText("ONDER", true);
    const ShownText text = shownText(t.display.screen(), std::nullopt);
    EXPECT_EQ(text.rows[21], "BOVEN");
    EXPECT_EQ(text.rows[22], "ONDER");
    EXPECT_EQ(text.rows[23], "");
}

TEST(ShownText, TextModeKeepsPrintableCharactersOnly) {
    TestDisplay t(ScreenMode::Text);
    t.display.printAt(1, 1, std::string("a\x01z\xB3") + "!");
    const ShownText text = shownText(t.display.screen(), std::nullopt);
    EXPECT_FALSE(text.picture);
    EXPECT_EQ(text.rows[0], "a z !");
}

// Blinking changes the picture twice a second, never the text: the backend hears of the
// text once, and again only for a new line.
TEST(ShownText, IsHandedOverOnlyWhenItChanges) {
    TextRig rig;
    rig.display.enterTextMode();
    rig.display.setTextColour(kCyan + kBlink);
    rig.display.printAt(19, 8, "Uw keuze ?");
    rig.display.waitSeconds(3);
    ASSERT_EQ(rig.backend.texts.size(), 1u);
    EXPECT_EQ(rig.backend.texts[0].rows[18], "       Uw keuze ?");
    rig.display.printAt(20, 8, "Goed zo");
    rig.display.waitSeconds(1);
    ASSERT_EQ(rig.backend.texts.size(), 2u);
    EXPECT_EQ(rig.backend.texts[1].rows[19], "       Goed zo");
}

// Lesson 3's output menu rewrites its clock on every pass: the reader gets the menu once,
// without the time, and the clock's cells count again after the screen is cleared.
TEST(ShownText, TheRunningClockIsLeftOut) {
    TextRig rig;
    rig.display.enterTextMode();
    PollSteps steps;
    runStepsAtEmptyPolls(rig.backend, steps);
    steps.push_back(IdleUntil{rig.backend, steps, 5});
    steps.push_back([&] {
        for (const char* key : {"3", "M", "O", "T", "O", "R"}) rig.backend.queueKey(key);
    });
    RunOutputMenu(rig.display, MeasuringResults{}, [](const std::string&) { return true; });
    ASSERT_EQ(rig.backend.texts.size(), 1u);
    EXPECT_EQ(rig.backend.texts[0].rows[0], "");
    EXPECT_NE(rig.backend.texts[0].rows[9].find("1. Bekijken van de meetgegevens."), std::string::npos);

    rig.display.clearScreen();
    rig.display.printAt(1, 70, "10:00:00");
    rig.display.waitSeconds(0.1);
    EXPECT_EQ(rig.backend.texts.back().rows[0], std::string(69, ' ') + "10:00:00");
}

// Nothing on the main menu changes its text while it waits.
TEST(ShownText, TheMainMenuIsHandedOverOnceWhileItWaits) {
    TextRig rig;
    PollSteps steps;
    runStepsAtEmptyPolls(rig.backend, steps);
    steps.push_back(IdleUntil{rig.backend, steps, 5});
    EXPECT_THROW(RunProgram(rig.display, Settings{}), OutOfSteps);
    ASSERT_FALSE(rig.backend.texts.empty());
    const ShownText& menu = rig.backend.texts.back();
    EXPECT_FALSE(menu.picture);
    std::size_t menuTexts = 0;
    for (const auto& text : rig.backend.texts) menuTexts += text == menu;
    EXPECT_EQ(menuTexts, 1u);
    std::string all;
    for (const auto& row : menu.rows) all += row + "\n";
    EXPECT_NE(all.find('4'), std::string::npos);
}

// The pictures that hold the answer (where the ruler's arrow points, what the drum reads, the
// size a whole micrometer shows) read the same as text whatever they show: their numbers
// are drawn off the text cells, so a reader beside the picture cannot give the answer away.
TEST(ShownText, PicturesThatHoldAnAnswerReadTheSameWhateverTheyShow) {
    struct Picture {
        const char* name;
        std::function<void(Display&, ReadingState&)> draw;
        std::function<void(Display&, ReadingState&, int)> show;
        int settings;
    };
    const Picture pictures[] = {
        {"ruler arrow", DrawRulerFigure,
         [](Display& d, ReadingState& s, int i) { PlaceRulerArrow(d, s, static_cast<float>(33 + 10 * i)); }, 51},
        {"drum", [](Display& d, ReadingState&) { DrawDrumFigure(d); },
         [](Display& d, ReadingState& s, int i) {
             s.DrumTop = static_cast<float>(52 + 2 * i);
             ShowDrumSetting(d, s);
         },
         50},
        {"micrometer", [](Display& d, ReadingState&) { DrawDeel3Masters(d); },
         [](Display& d, ReadingState& s, int i) {
             const double edge = 381 + 5 * i;
             AssembleReadingPicture(d, s, {edge, 52.0 + 2 * (i % 50), edge - 230, PutAction::Copy});
         },
         50},
    };
    for (const auto& picture : pictures) {
        TestDisplay t;
        ReadingState state;
        picture.draw(t.display, state);
        picture.show(t.display, state, 0);
        const ShownText first = shownText(t.display.screen(), std::nullopt);
        for (int i = 1; i < picture.settings; ++i) {
            picture.show(t.display, state, i);
            ASSERT_EQ(shownText(t.display.screen(), std::nullopt), first) << picture.name << ", setting " << i;
        }
    }
}
