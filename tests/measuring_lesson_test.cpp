/*
 * Plays the program against a headless backend and checks what a pupil would see on the screen.
 * Most tests queue up steps in a fixture; the backend calls the next step whenever the program
 * polls for a key and finds none, and that step inspects the screen and queues the keys leading to
 * the next one. When the steps are used up, an exception unwinds the program, so a test can end in
 * the middle of a lesson. The last test leaves the program out and draws the deviation graph
 * directly from recorded entries, checking single pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "display/backend/headless/headless_backend.h"
#include "display/keys.h"
#include "display/screen_text.h"
#include "lesson_measuring/deviation_graph.h"
#include "tests/display_test_support.h"
#include "tests/scratch_folder.h"

namespace {

// Thrown from inside the key poll to leave RunProgram at whatever depth it is waiting; run()
// catches it.
struct Stop {};

// Notes whether the instruction hint was on the screen while the program paused.
class HintWatchingBackend : public HeadlessBackend {
public:
    // Null until SetUp, because the display is built on this backend and so does not exist yet
    // when the backend is made. idle() skips the look until then.
    const Screen* screen = nullptr;
    // Once true it stays true, so a step that expects false has to run before the hint first
    // appears.
    bool hintSeen = false;

    // The look is taken during the pause because the hint is gone again by the next key poll: the
    // step that finds hintSeen true also finds row 16 blank.
    void idle(double seconds) override {
        if (screen && screenText(*screen, 16, 17, 31) == "ZET DE PIJL IN HET BLOK VERDER." &&
            screenText(*screen, 18, 20, 26) == "DRUK DAN OP DE SPATIEBALK.")
            hintSeen = true;
        HeadlessBackend::idle(seconds);
    }
};

// The whole program in a folder of its own; each step runs when the program waits for a
// key with nothing queued, looks at the screen and queues the next keys.
class MeasuringLessonRun : public testing::Test {
protected:
    // The index moves on before the step runs, so a step that queues no keys simply gives way to
    // the next step at the next poll. Steps must not add steps themselves: growing the vector
    // could destroy the function that is running.
    void SetUp() override {
        backend_.screen = &display_.screen();
        backend_.onEmptyPoll = [this] {
            if (next_ == steps_.size()) throw Stop{};
            steps_[next_++]();
        };
    }

    // The name is relative, so the file lands in the current folder, where the program looks for
    // it. The temporary stream closes at the end of the statement, before any run can read the
    // file.
    void writeReferenceFile(const std::string& bytes) { std::ofstream("meetschr.ves", std::ios::binary) << bytes; }
    void step(std::function<void()> action) { steps_.push_back(std::move(action)); }
    void keys(const std::vector<std::string>& keys) {
        for (const auto& key : keys) backend_.queueKey(key);
    }
    std::vector<std::string> times(const std::string& key, int n) { return std::vector<std::string>(n, key); }
    std::string text(int row, int column, std::size_t length) const {
        return screenText(display_.screen(), row, column, length);
    }
    int pixel(int x, int y) const { return display_.screen().pixel(x, y); }

    // Runs to the end, or to the last step; -1 when the steps ran out first.
    int run() {
        // Stop is thrown only after the last step, so a result of -1 also proves that every step
        // has run. A program that ends by itself gives its own result, 0 in the tests here.
        try {
            return RunProgram(display_, Settings{});
        } catch (const Stop&) {
            return -1;
        }
    }

    // Must stay above display_, which is initialised from it.
    HintWatchingBackend backend_;
    Display display_{backend_};

private:
    WorkingScratchFolder folder_{"schroefmaat-measuring-lesson"};
    std::vector<std::function<void()>> steps_;
    // Not reset between runs: a test that calls run() repeatedly adds new steps behind the used
    // ones, and each run goes on from there.
    std::size_t next_ = 0;
};

// Each round takes key 3 from the menu to the failure page, x back to the menu and 4 to the end of
// the program, hence the result 0.
TEST_F(MeasuringLessonRun, AFileFailureIsReportedOnScreenAndOnStandardErrorThenTheMenuReturns) {
    struct Failure {
        std::function<void()> prepare;
        std::string reason;
        std::string advice;
    };
    const Failure failures[] = {
        {[] {}, "File not found", ""},
        {[this] { writeReferenceFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"); }, "Input past end of file", ""},
        {[] { std::filesystem::create_directory("meetschr.ves"); }, "Is a directory", ""},
        {[this] { writeReferenceFile("24,85\r\n25.10\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"); },
         "Regel 2 heeft geen decimale komma, de regels erboven wel",
         "Schrijf alle maten met een punt (24.85) of alle met een komma (24,85)."},
    };
    const std::string folder = std::filesystem::current_path().string();
    // The folder runs on over as many rows as it needs; an empty row, then the advice.
    const int adviceRow = 4 + static_cast<int>((folder.size() + 79) / 80) + 1;
    for (const Failure& failure : failures) {
        // The round before may have left a file or a directory under this name; remove_all clears
        // either and accepts that nothing is there.
        std::filesystem::remove_all("meetschr.ves");
        failure.prepare();
        const std::string what = failure.reason + ": meetschr.ves";
        step([this] { keys({"3"}); });
        // Capturing the loop's locals by reference works because run() is called within the same
        // round; later rounds do not call this step again.
        step([&] {
            EXPECT_EQ(display_.mode(), ScreenMode::Text);
            EXPECT_EQ(text(2, 1, what.size()), what);
            EXPECT_EQ(text(3, 1, 18), "Gezocht in de map:");
            EXPECT_EQ(text(4, 1, std::min<std::size_t>(80, folder.size())), folder.substr(0, 80));
            // A folder name of 45 characters fills row 4 only, so the advice is on row 6; one of
            // 81 characters fills rows 4 and 5 and moves it to row 7. With no advice the whole row
            // must be blank.
            EXPECT_EQ(text(adviceRow, 1, 80), failure.advice + std::string(80 - failure.advice.size(), ' '));
            EXPECT_EQ(text(24, 1, 18), "Druk op een toets.");
            keys({"x"});
        });
        step([this] {
            EXPECT_EQ(text(10, 5, 15), "Maak Uw keuze !");
            keys({"4"});
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(), 0) << failure.reason;
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(what), std::string::npos) << report;
        EXPECT_NE(report.find(folder), std::string::npos) << report;
        // An empty advice is found in any text, so this line checks something only for the failure
        // that has one.
        EXPECT_NE(report.find(failure.advice), std::string::npos) << report;
    }
}

// No reference file is written here, so key 3 leads to the failure page.
TEST_F(MeasuringLessonRun, AfterAFileFailureTheOtherLessonsStillRun) {
    step([this] { keys({"3"}); });
    step([this] { keys({"x"}); });
    step([this] { keys({"1"}); });
    step([this] { EXPECT_EQ(text(13, 3, 38), "Hierboven is een schroefmaat getekend."); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), -1);
    // Called to end the capture; the text itself is checked in the test above.
    testing::internal::GetCapturedStderr();
}

// Four times up leaves the arrow short of the block, so the space bar brings the hint. One more
// step up and the space bar then turn the page.
TEST_F(MeasuringLessonRun, TheHintShowsBelowTheBlockAndLeavesThePageAsItWas) {
    writeReferenceFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    step([this] { keys({"3"}); });
    step([this] { keys(times(kUpKey, 4)); });
    step([this] {
        keys({kSpaceKey});
        EXPECT_FALSE(backend_.hintSeen);
    });
    step([this] {
        EXPECT_TRUE(backend_.hintSeen);
        EXPECT_EQ(text(15, 2, 33), "Je ziet hier een meetas getekend.");
        EXPECT_EQ(text(16, 17, 31), std::string(31, ' '));
        keys({kUpKey, kSpaceKey});
    });
    step([this] { EXPECT_EQ(text(15, 2, 23), "Het is natuurlijk de be"); });
    EXPECT_EQ(run(), -1);
}

TEST_F(MeasuringLessonRun, EachMeasureShowsOnlyItsOwnMark) {
    writeReferenceFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    step([this] {
        keys({"3", kUpKey, kUpKey, kUpKey, kUpKey, kUpKey, kSpaceKey, kUpKey, kUpKey, kUpKey, kUpKey, kUpKey,
              kSpaceKey});
    });
    step([this] { keys({kUpKey, kUpKey, kUpKey, kUpKey, kUpKey, kSpaceKey}); });
    step([this] {
        EXPECT_EQ(pixel(50, 20), 1);
        EXPECT_EQ(pixel(50, 80), 1);
        keys({kUpKey, kSpaceKey, kSpaceKey});
    });
    // The second measure must have wiped the first one's pixels, not merely drawn its own beside
    // them.
    step([this] {
        EXPECT_EQ(pixel(50, 20), 0);
        EXPECT_EQ(pixel(50, 80), 0);
        EXPECT_EQ(pixel(45, 30), 0);
        EXPECT_EQ(pixel(100, 22), 1);
        EXPECT_EQ(pixel(95, 32), 1);
    });
    EXPECT_EQ(run(), -1);
}

// A reader is told which key or block the arrow points at, and nothing once it chooses no more.
TEST_F(MeasuringLessonRun, TheReaderIsToldWhichKeyTheArrowPointsAt) {
    writeReferenceFile("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    const auto pointed = [this] { return display_.readText().pointedControl; };
    step([this] { keys({"3"}); });
    step([&] {
        EXPECT_EQ(pointed(), "");
        keys(times(kUpKey, 5));
    });
    step([&] {
        EXPECT_EQ(pointed(), "VERDER");
        keys({kSpaceKey, kUpKey, kUpKey, kUpKey, kUpKey, kUpKey, kSpaceKey, kUpKey, kUpKey, kUpKey, kUpKey, kUpKey,
              kSpaceKey});
    });
    // The keypad, the arrow on WIS.
    const std::vector<std::pair<std::string, std::string>> moves{{kUpKey, "VERDER"},  {kLeftKey, "3"}, {kLeftKey, "2"},
                                                                 {kDownKey, "komma"}, {kLeftKey, "0"}, {kUpKey, "1"}};
    step([&] {
        EXPECT_EQ(pointed(), "WIS");
        keys({moves[0].first});
    });
    // Step k checks where move k led and queues move k + 1: the first expects VERDER after the up
    // key and sends the left key, the second then expects 3. k is captured by value since the loop
    // has ended before any step runs. The last step queues nothing, which ends the run.
    for (std::size_t k = 0; k < moves.size(); ++k)
        step([&, k] {
            EXPECT_EQ(pointed(), moves[k].second);
            if (k + 1 < moves.size()) keys({moves[k + 1].first});
        });
    EXPECT_EQ(run(), -1);
}

// The graph of a fixed series: each bar ends exactly where its deviation, band and clipping
// say, and the legend letters take their colours.
TEST(DeviationGraphPicture, BarsEndAtTheirLimitsAndTheLegendIsRecoloured) {
    TestDisplay t;
    MeasuringResults results;
    results.ReferenceSizes.fill(24.85f);
    const double entries[] = {24.83, 24.87, 24.82, 24.88, 24.85, 0, 24.74, 24.95, 24.75, 24.85};
    for (int k = 1; k <= kMeasureCount; ++k) RecordMeasure(results, k, entries[k - 1]);
    // Queued beforehand, because the call draws the graph and then waits for a key.
    t.backend.queueKey("x");
    t.backend.queueKey(kSpaceKey);
    ShowDeviationGraph(t.display, results);
    ASSERT_EQ(t.display.mode(), ScreenMode::MediumRes);

    const auto barX = [](int k) { return 80 + 20 * k; };
    struct BarEnd {
        int k;
        int y;       // the last pixel of the bar
        int beyond;  // the next pixel outward, which must not belong to it
        int colour;
    };
    // The zero line is y = 60 and 0.01 mm takes 5 pixels, with sizes too small pointing down:
    // 24.83 is 0.02 under 24.85 and ends at 60 + 10 = 70, 24.88 ends at 60 - 15 = 45. Bars past
    // the limits are cut to 52 pixels, giving 112 and 8. Bar 5 has the same entry as bar 10.
    const BarEnd ends[] = {
        {1, 70, 71, 1},   {2, 50, 49, 1}, {3, 75, 76, 2},   {4, 45, 44, 2},  {6, 112, 113, 3},
        {7, 112, 113, 3}, {8, 8, 7, 3},   {9, 110, 111, 2}, {10, 60, 59, 1},
    };
    for (const BarEnd& end : ends) {
        EXPECT_EQ(t.at(barX(end.k), end.y), end.colour) << "bar " << end.k;
        EXPECT_EQ(t.at(barX(end.k), end.beyond), 0) << "bar " << end.k;
    }
    // Without a deviation the bar is the single pixel on the zero line, blank on both sides.
    EXPECT_EQ(t.at(barX(10), 61), 0);

    // Collects the distinct colours in a rectangle, bounds included and background 0 left out, so
    // a one-element result means that nothing else is drawn there.
    const auto inkOf = [&t](int x0, int x1, int y0, int y1) {
        std::vector<int> colours;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (t.at(x, y) != 0 && std::find(colours.begin(), colours.end(), t.at(x, y)) == colours.end())
                    colours.push_back(t.at(x, y));
        return colours;
    };
    EXPECT_EQ(inkOf(40, 143, 152, 159), std::vector<int>{1});
    EXPECT_EQ(inkOf(40, 143, 168, 175), std::vector<int>{2});
    EXPECT_EQ(inkOf(40, 263, 184, 191), std::vector<int>{3});
    EXPECT_TRUE(inkOf(1, 115, 140, 148).empty());
    EXPECT_EQ(t.at(10, 20), 3);
    EXPECT_EQ(t.at(290, 128), 3);
}

}  // namespace
