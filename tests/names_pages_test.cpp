/*
 * Draws the presentation pages and the help pages on a 640x200 test display and checks the
 * resulting pixels and text rows. The area tests compare a picture from before the page with one
 * from after it, so a page that paints outside its area fails with the coordinates of a stray
 * pixel. Presentation pages are shown on top of BuildNamesScreen, whose figure the part pages must
 * copy, while help pages are printed on a blank display. Each page gets a new TestDisplay, so
 * nothing drawn by one page can hide an error in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_text.h"
#include "lesson_names/help_pages.h"
#include "lesson_names/names_screen.h"
#include "lesson_names/part_table.h"
#include "lesson_names/presentation_pages.h"
#include "tests/display_test_support.h"

namespace {

struct Rect {
    int x0, y0, x1, y1;
    // Both corners are inclusive: {1, 91, 499, 185} holds x = 1 and x = 499, y = 91 and y = 185.
    bool holds(int x, int y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};

// Pixels that differ between two pictures of the 640x200 screen, as (x, y) pairs.
std::vector<std::pair<int, int>> changes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::vector<std::pair<int, int>> out;
    // Pixels are stored row by row: index 58241 gives 58241 % 640 = 1 and 58241 / 640 = 91, the
    // pixel (1, 91). Only a's size is used, so b must be at least as long.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) out.emplace_back(static_cast<int>(i % 640), static_cast<int>(i / 640));
    return out;
}

const std::string kPromptRead = "G e l e z e n ?  K l i k  d a n  i n  v e r d e r ! !";
const std::string kPromptNextPart = "Volgend onderdeel ? Klik dan in Verder.";

}  // namespace

TEST(PresentationPages, DrawOnlyInTheTextAreaAndPromptRowWithTheirPrompt) {
    // The line y = 186 lies between the two areas and belongs to neither, so a page that changes
    // it fails.
    const Rect textArea{1, 91, 499, 185};
    const Rect promptStrip{1, 187, 499, 199};
    for (int page = 1; page <= kPresentationPageCount; ++page) {
        SCOPED_TRACE(page);
        TestDisplay t;
        BuildNamesScreen(t.display);
        const auto before = t.pixels();
        ShowPresentationPage(t.display, page);
        const auto changed = changes(before, t.pixels());
        // A page that draws nothing would pass the loop below, which then has no pixels to visit.
        EXPECT_FALSE(changed.empty());
        for (auto [x, y] : changed)
            ASSERT_TRUE(textArea.holds(x, y) || promptStrip.holds(x, y)) << "draws at (" << x << "," << y << ")";
        const bool readPrompt = page <= 3 || page == 11;
        const std::string& prompt = readPrompt ? kPromptRead : kPromptNextPart;
        EXPECT_EQ(screenRow(t.display.screen(), 25).substr(3, prompt.size()), prompt);
    }
}

TEST(PresentationPages, PartPagesShowAnExactCopyOfThePart) {
    struct Case {
        int page;
        NamesPart part;
        int x, y;
        int columns = 0;  // compared from the left, 0 for all; page 5's arrow covers the rest
    };
    const std::vector<Case> cases{
        {4, NamesPart::Beugel, 280, 100},
        {5, NamesPart::VasteMeetstift, 280, 100, 32},
        {6, NamesPart::VerstelbareMeetstift, 300, 100},
        {7, NamesPart::Vastzetschroef, 300, 100},
        {8, NamesPart::Huls, 250, 100},
        {9, NamesPart::Trommel, 250, 100},
        {10, NamesPart::Gevoelsknop, 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TestDisplay t;
        BuildNamesScreen(t.display);
        const PartSource source = partSource(c.part);
        const int columns = c.columns ? c.columns : int(source.bottomRight.x - source.topLeft.x) + 1;
        // Grabbed before the page is shown, so the copy is compared with the part as
        // BuildNamesScreen drew it. For page 5 the 32 columns cover x = 280 to 311 of the copy.
        const Image part = t.display.grabImage(source.topLeft, {source.topLeft.x + columns - 1, source.bottomRight.y});
        ShowPresentationPage(t.display, c.page);
        const Image shown =
            t.display.grabImage({double(c.x), double(c.y)}, {double(c.x + columns - 1), double(c.y + part.height - 1)});
        EXPECT_EQ(shown.pixels, part.pixels);
    }
}

TEST(PresentationPages, PageFiveArrowTouchesTheCopiedAnvil) {
    TestDisplay t;
    BuildNamesScreen(t.display);
    ShowPresentationPage(t.display, 5);
    // The anvil's right face at x = 311 in the copy, the arrow from x = 312 to 342.
    EXPECT_EQ(t.row(105, 311, 343), std::string(32, '#') + ".");
    // These two points lie 3 rows above and below the shaft at y = 105, so the arrow's head must
    // open to both sides.
    EXPECT_EQ(t.at(322, 102), 1);
    EXPECT_EQ(t.at(322, 108), 1);
    EXPECT_EQ(t.at(323, 101), 0);
}

TEST(HelpPages, PrintInsideTheHelpAreaFromRowTwoToTheEndLineOnRowTen) {
    const Rect helpArea{401, 1, 638, 89};
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        TestDisplay t;
        ShowHelpPage(t.display, n);
        const auto changed = changes(std::vector<std::uint8_t>(640 * 200, 0), t.pixels());
        for (auto [x, y] : changed) ASSERT_TRUE(helpArea.holds(x, y)) << "prints at (" << x << "," << y << ")";
        const Screen& screen = t.display.screen();
        EXPECT_NE(screenRow(screen, 2).substr(51, 4), "    ");
        EXPECT_EQ(screenRow(screen, 2).substr(0, 51), std::string(51, ' '));
        const std::string end = n == 4 || n == 5 ? "SPATIE = EINDE INFORMATIE." : "SPATIE = EINDE HELP.";
        // One character more than the end line is compared and must be blank, so a longer text
        // with the same beginning fails.
        EXPECT_EQ(screenRow(screen, 10).substr(51, end.size() + 1), end + " ");
    }
}

TEST(HelpPages, UnknownNumbersPrintNothing) {
    // 0 and 12 lie directly outside the valid numbers 1 to 11.
    for (int n : {0, 12, -1}) {
        TestDisplay t;
        ShowHelpPage(t.display, n);
        EXPECT_EQ(t.pixels(), std::vector<std::uint8_t>(640 * 200, 0)) << n;
    }
}
