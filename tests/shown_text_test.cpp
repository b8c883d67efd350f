#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "display/screen_text.h"
#include "lesson_measuring/output_menu.h"
#include "tests/display_test_support.h"

namespace {

// Keeps every text the display hands over.
class TextKeepingBackend : public HeadlessBackend {
public:
    std::vector<ShownText> texts;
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

TEST(ShownText, ReadsGlyphsAsTextAndDrawingsAsBlanks) {
    TestDisplay t;
    t.display.printAt(2, 3, "Maat # 7 ?");
    t.display.printAt(4, 1, "PIJL");
    t.display.fillBox({8, 24}, {15, 31});  // row 4, column 2: a drawn block, no glyph
    t.display.printAt(5, 1, "klok 10:00:00");
    const ShownText text = shownText(t.display.screen(), CellSpan{5, 6, 8});
    EXPECT_TRUE(text.picture);
    ASSERT_EQ(text.rows.size(), 25u);
    EXPECT_EQ(text.rows[0], "");
    EXPECT_EQ(text.rows[1], "  Maat # 7 ?");
    EXPECT_EQ(text.rows[3], "P JL");
    EXPECT_EQ(text.rows[4], "klok");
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
