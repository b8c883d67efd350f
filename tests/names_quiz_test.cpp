/*
 * Tests the grid of parts, the cursor that inverts one of its cells, and the whole lesson built on
 * both. The grid and cursor tests compare pixels with a picture taken earlier: the parts as they
 * were in the figure, or the grid before a cell was marked. The lesson tests queue keys, start
 * NamesLesson and look at the screen from onEmptyPoll, which is called when the queued keys are
 * used up. The answers depend on the cursor keeping its place from one question to the next, so
 * the order of the queued keys matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keys.h"
#include "display/screen_text.h"
#include "lesson_names/grid_cursor.h"
#include "lesson_names/names_lesson.h"
#include "lesson_names/names_screen.h"
#include "lesson_names/part_grid.h"
#include "tests/display_test_support.h"

namespace {

struct Rect {
    int x0, y0, x1, y1;
};

// The conversion to int cuts off any fraction. Both corners count as part of the mark, as
// onlyInverted compares with <= on each side.
Rect markedRect(int row, int column) {
    const GridCell& cell = gridCell(row, column);
    return {int(cell.markTopLeft.x), int(cell.markTopLeft.y), int(cell.markBottomRight.x), int(cell.markBottomRight.y)};
}

// True when the screen is the unmarked grid with exactly this rectangle inverted.
bool onlyInverted(const TestDisplay& t, const std::vector<std::uint8_t>& unmarked, Rect r) {
    // The whole screen is compared, not just the rectangle, so a mark left behind in the previous
    // cell is found as well.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inside = r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1;
            // Pixels are 0 or 1, so 1 - was is the inverted value: a lit pixel inside the mark
            // must turn black.
            const int was = unmarked[static_cast<size_t>(y) * 640 + x];
            if (t.at(x, y) != (inside ? 1 - was : was)) return false;
        }
    return true;
}

// Thrown from onEmptyPoll to leave run() at a chosen moment. The first lesson test expects it; in
// the second it would escape from run() and fail the test.
struct Stop {};

}  // namespace

TEST(PartGrid, EachCellShowsItsPartCopiedFromTheFigure) {
    TestDisplay t;
    BuildNamesScreen(t.display);
    std::vector<Image> parts;
    const int cells[7][2] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {5, 1}};
    // The parts must be grabbed before BuildPartGrid changes the screen. They are kept in the
    // order of cells, so parts[i] belongs to cells[i].
    for (auto [row, column] : cells) parts.push_back(grabPart(t.display, gridCell(row, column).part));
    BuildPartGrid(t.display);
    for (size_t i = 0; i < parts.size(); ++i) {
        const GridCell& cell = gridCell(cells[i][0], cells[i][1]);
        SCOPED_TRACE(cell.trialLabel);
        const Image& part = parts[i];
        // Put by XOR on black: the copy itself, and the grid line where a copy's blank edge lies on one.
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) {
                const int sx = int(cell.imageAt.x) + x;
                const int sy = int(cell.imageAt.y) + y;
                const bool onLine = sy == 50 || sy == 90 || sy == 130 || sy == 175;
                // On a lit line the XOR turns the copy round: at sy = 50 a blank part pixel must
                // show 1 and a lit one 0.
                ASSERT_EQ(t.at(sx, sy), part.pixels[static_cast<size_t>(y) * part.width + x] ^ (onLine ? 1 : 0))
                    << "at (" << sx << "," << sy << ")";
            }
    }
    EXPECT_EQ(t.row(50, 400, 639), std::string(240, '#'));
    EXPECT_EQ(t.row(199, 400, 639), std::string(240, '#'));
    // The button panel and the line y = 186 are gone from the right half.
    EXPECT_EQ(t.row(140, 401, 444), std::string(44, '.'));
    EXPECT_EQ(t.row(140, 568, 638), std::string(71, '.'));
    EXPECT_EQ(t.row(186, 401, 459), std::string(59, '.'));
}

TEST(GridCursor, MarksExactlyOneCellAndRestoresItWhenMovingOn) {
    TestDisplay t;
    BuildNamesScreen(t.display);
    BuildPartGrid(t.display);
    // Taken before the cursor starts. Every step is compared with this one picture, so an error in
    // restoring a cell also shows in later steps.
    const auto unmarked = t.pixels();
    GridCursor cursor;
    StartGridCursor(t.display, cursor, 3, 1);
    ASSERT_TRUE(onlyInverted(t, unmarked, markedRect(3, 1)));

    // The cell expected after pressing key in the cell of the step before. The steps form one path
    // from (3, 1) and cannot be reordered. At an edge the cell stays the same, such as Up in row 1
    // or Right in column 2.
    struct Step {
        std::string key;
        int row, column;
    };
    // Every cell, every edge, and keys that leave the cell where it is.
    const std::vector<Step> steps{
        {kUpKey, 2, 1},    {kUpKey, 1, 1},    {kUpKey, 1, 1},   {kRightKey, 1, 2}, {kDownKey, 2, 2},
        {kRightKey, 2, 2}, {kDownKey, 3, 2},  {kDownKey, 4, 2}, {kLeftKey, 4, 1},  {kUpKey, 3, 1},
        {kUpKey, 2, 1},    {kLeftKey, 2, 1},  {kDownKey, 3, 1}, {kDownKey, 4, 1},  {kDownKey, 5, 1},
        {kDownKey, 5, 1},  {kRightKey, 5, 2}, {kUpKey, 4, 2},   {kF1Key, 4, 2},    {kUpKey, 3, 2},
    };
    for (const Step& step : steps) {
        // Only the second character of the key string is passed on, so the arrow keys must differ
        // there.
        MoveGridCursor(t.display, cursor, step.key[1]);
        SCOPED_TRACE(testing::Message() << "to " << step.row << "," << step.column);
        // Addresses are compared, so gridCell must return a reference to the same stored cell on
        // each call.
        EXPECT_EQ(&CursorCell(cursor), &gridCell(step.row, step.column));
        ASSERT_TRUE(onlyInverted(t, unmarked, markedRect(step.row, step.column)));
    }
}

TEST(NamesLesson, TheFirstMarkedCellForEveryAnswerGivesSixErrorsAndAFreshRepetition) {
    TestDisplay t;
    // The keys that leave one presentation page: four times Down, then space. Eleven rounds pass
    // all the pages.
    const auto verder = [&] {
        for (int i = 0; i < 4; ++i) t.backend.queueKey(kDownKey);
        t.backend.queueKey(kSpaceKey);
    };
    const auto allPages = [&] {
        for (int page = 0; page < 11; ++page) verder();
    };
    std::vector<std::string> seen;
    int pause = 0;
    // Each empty poll is one pause, and each case must queue just enough keys to reach the next.
    // With too few or too many, the later cases would read the wrong screen.
    t.backend.onEmptyPoll = [&] {
        const Screen& screen = t.display.screen();
        switch (pause++) {
        case 0:  // first page
            allPages();
            t.backend.queueKey(kSpaceKey);  // end the trial
            // One space answers a question and a second one goes on from its judgement. The second
            // is left out for the last question, so that the next pause still finds the judgement
            // on the screen.
            for (int question = 0; question < 7; ++question) {
                t.backend.queueKey(kSpaceKey);
                if (question < 6) t.backend.queueKey(kSpaceKey);
            }
            break;
        case 1:  // the last question is judged: right only there
            seen.push_back(screenRow(screen, 8).substr(29, 16));
            seen.push_back(screenRow(screen, 10).substr(29, 16));
            t.backend.queueKey(kSpaceKey);
            break;
        case 2:
            seen.push_back(screenRow(screen, 1).substr(0, 48));
            seen.push_back(screenRow(screen, 4).substr(9, 25));
            t.backend.queueKey(kSpaceKey);
            break;
        case 3:  // the lesson again, from its first page, with its totals gone
            seen.push_back(screenRow(screen, 13).substr(2, 38));
            seen.push_back(screenRow(screen, 8).substr(29, 16));
            allPages();
            t.backend.queueKey(kSpaceKey);
            // One step right from the starting cell (3, 1) is (3, 2), the right answer to question
            // 1.
            for (const auto& key : {kRightKey, kSpaceKey, kSpaceKey}) t.backend.queueKey(key);
            break;
        case 4:  // the first question of the repetition is counted from zero
            // The first round ended with 1 right answer, so a total that was carried over would
            // read 2 here.
            seen.push_back(screenRow(screen, 10).substr(29, 16));
            throw Stop{};
        }
    };
    NamesLesson lesson(t.display);
    EXPECT_THROW(lesson.run(), Stop);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "totaal : 6 fout.",
                        "totaal : 1 goed.",
                        "In deze les heb je totaal : 6  fout(en) gemaakt.",
                        "DAT ZIJN ER TE VEEL !! !!",
                        "Hierboven is een schroefmaat getekend.",
                        "                ",
                        "totaal : 1 goed.",
                    }));
}

TEST(NamesLesson, OneErrorEndsTheLesson) {
    TestDisplay t;
    for (int page = 0; page < 11; ++page) {
        for (int i = 0; i < 4; ++i) t.backend.queueKey(kDownKey);
        t.backend.queueKey(kSpaceKey);
    }
    // Ends the trial, after which the questions begin.
    t.backend.queueKey(kSpaceKey);
    // Question 1 wrong (row 3, column 1), then the cells of questions 2 to 7.
    const std::vector<std::vector<std::string>> answers{{},
                                                        {kUpKey},
                                                        {kDownKey, kDownKey},
                                                        {kDownKey},
                                                        {kUpKey, kUpKey, kUpKey, kUpKey},
                                                        {kRightKey, kDownKey},
                                                        {kDownKey, kLeftKey}};
    // The moves start where the previous answer left the cursor: (3, 1) for question 1, then (2,
    // 1), (4, 1), (5, 1), (1, 1), (2, 2) and back to (3, 1) for question 7.
    for (const auto& moves : answers) {
        for (const auto& key : moves) t.backend.queueKey(key);
        t.backend.queueKey(kSpaceKey);
        t.backend.queueKey(kSpaceKey);
    }
    std::string results;
    t.backend.onEmptyPoll = [&] {
        // The first empty poll finds the result screen and queues one space. A second one means
        // that this space did not end the lesson, and Stop then breaks off the run.
        if (!results.empty()) throw Stop{};
        results = screenRow(t.display.screen(), 1) + screenRow(t.display.screen(), 4);
        t.backend.queueKey(kSpaceKey);
    };
    NamesLesson lesson(t.display);
    lesson.run();
    EXPECT_EQ(results.substr(0, 48), "In deze les heb je totaal : 1  fout(en) gemaakt.");
    // results holds two rows of 80 characters joined together, so 80 + 9 is position 9 in the
    // second of them, screen row 4.
    EXPECT_EQ(results.substr(80 + 9, 29), "DAN ZIJN ER TOTAAL : 6  GOED.");
}
