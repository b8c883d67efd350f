/*
 * Drives WaitForVerder with queued keys on a headless backend and judges it by the pixels left on
 * screen, the help pages asked for and the time spent idling. A PointerRun draws two button
 * outlines and a lit block, keeps a copy of those pixels and lets the pointer loose on them. When
 * the keys run out, the backend's empty-poll hook takes control: it either throws Stop to break
 * off the wait or queues the next keys. The arrow's place is read as the first pixel that no
 * longer matches the copy, so the copy must be taken before the pointer first draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/backend/headless/headless_backend.h"
#include "display/keys.h"
#include "display/screen_text.h"
#include "lesson_names/verder_pointer.h"

namespace {

const std::string kReturn = "\r";

std::vector<std::string> times(const std::string& key, int n) {
    return std::vector<std::string>(static_cast<size_t>(n), key);
}

// Takes the left list by value, so a chain of + builds on its own copy and the lists passed in
// stay as they were.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Remembers the span of virtual time in which the program idled with the reminder shown.
class WatchingBackend : public HeadlessBackend {
public:
    // Null until PointerRun sets it; idles before that count as having no reminder.
    const Screen* screen = nullptr;
    // Negative means the reminder has not been seen.
    double reminderFrom = -1;
    double reminderUntil = -1;

    // Looks at the screen before the base class lets the time pass, so the span runs from the
    // start of the first idle with the reminder to the end of the last. The text is sought from
    // column 60 (index 59) on rows 4 and 6.
    void idle(double seconds) override {
        const bool reminder = screen && screenRow(*screen, 4).substr(59, 10) == "Pijl beter" &&
                              screenRow(*screen, 6).substr(59, 10) == "plaatsen !";
        if (reminder && reminderFrom < 0) reminderFrom = elapsed();
        HeadlessBackend::idle(seconds);
        if (reminder) reminderUntil = elapsed();
    }
    bool reminderShown() const { return reminderFrom >= 0; }
    // Means something only once reminderShown() is true; before that both ends are -1 and the
    // result is 0.
    double reminderSeconds() const { return reminderUntil - reminderFrom; }
};

// Thrown from the empty-poll hook to leave a wait that would otherwise go on polling for keys.
struct Stop {};

// The pointer over a fixed background, with an arrow whose tip and far corner are lit,
// so that the difference from the background shows where the arrow is.
struct PointerRun {
    WatchingBackend backend;
    Display display{backend};
    Image arrow;
    std::vector<int> helpPages;
    std::vector<std::uint8_t> background;

    // The filled box lies under the arrow's lowest position. A tip at (596, 180) can differ from
    // that lit background only if the arrow flips the pixels it covers, so the box also tests how
    // the arrow is drawn.
    PointerRun() {
        display.enterHiResMode();
        backend.screen = &display.screen();
        display.drawBox({525, 110}, {614, 130});
        display.drawBox({525, 150}, {614, 170});
        display.fillBox({560, 175}, {639, 199});
        background = display.screen().pixels();
        arrow.width = 31;
        arrow.height = 16;
        // With the far corner 30 right of the tip and 15 below it, the limits can be checked: a
        // tip at x 606 reaches 636 and one at y 180 reaches 195, while one more step of 10 or 5
        // would leave the 640x200 screen.
        arrow.pixels.assign(31 * 16, 0);
        arrow.pixels.front() = 1;
        arrow.pixels.back() = 1;
    }

    // Runs the pointer on these keys; true when it returned through VERDER before they ran
    // out (otherwise it is stopped at the first poll of an empty queue).
    bool run(const std::vector<std::string>& keys, int helpNumber = 5) {
        for (const auto& key : keys) backend.queueKey(key);
        // Must be set before the wait starts, for an empty list of keys reaches it at the first
        // poll.
        backend.onEmptyPoll = [] { throw Stop{}; };
        try {
            WaitForVerder(display, arrow, helpNumber, [this](int n) {
                helpPages.push_back(n);
                display.moveCursor(2, 52);
                display.printText("HELP");
            });
        } catch (const Stop&) {
            // The wait was broken off midway, so the arrow is still drawn and tip() can find it.
            return false;
        }
        return true;
    }

    // The drawn tip: the first pixel below the help area that differs from the background.
    std::pair<int, int> tip() const {
        // Pixels are stored row by row, so the first difference is the topmost one, which is the
        // tip. The search starts at row 90 because help and reminder change the rows above; (-1,
        // -1) means nothing differs.
        const auto& now = display.screen().pixels();
        for (size_t i = 90 * 640; i < now.size(); ++i)
            if (now[i] != background[i]) return {static_cast<int>(i % 640), static_cast<int>(i / 640)};
        return {-1, -1};
    }

    bool helpAreaBlack() const {
        // Checks the inside of the area only, x 401 to 638 and y 1 to 89; the pixels around it are
        // not looked at.
        for (int y = 1; y <= 89; ++y)
            for (int x = 401; x <= 638; ++x)
                if (display.screen().pixel(x, y)) return false;
        return true;
    }
};

}  // namespace

// A step is 10 pixels sideways and 5 up or down, from (596, 95). Eight steps left give 596 - 80 =
// 516 and seventeen down give 95 + 85 = 180; one more in either direction must change nothing. The
// plain letters H, P, K and M are tried because they are also the second characters of the arrow
// keys.
TEST(ArrowPointer, StepsStopAtTheLimits) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        int x, y;
    };
    const std::vector<Case> cases{
        {"start", {}, 596, 95},
        {"up at the start", {kUpKey}, 596, 95},
        {"right once", {kRightKey}, 606, 95},
        {"right twice", times(kRightKey, 2), 606, 95},
        {"left to the edge", times(kLeftKey, 8), 516, 95},
        {"left past the edge", times(kLeftKey, 9), 516, 95},
        {"down to the edge", times(kDownKey, 17), 596, 180},
        {"down past the edge", times(kDownKey, 18), 596, 180},
        {"down and up", {kDownKey, kDownKey, kUpKey}, 596, 100},
        {"letters, RETURN and other extended keys", {"H", "P", "K", "M", kReturn, kF1Key, "a"}, 596, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerRun p;
        EXPECT_FALSE(p.run(c.keys));
        EXPECT_EQ(p.tip(), std::make_pair(c.x, c.y));
    }
}

// The outline itself does not count as the button. VERDER's lines are at y 110 and 130: three
// steps down put the tip on 110, four on 115 and seven on 130. Sideways, seven steps left give
// 526, just inside the line at 525, and eight give 516, outside. HELP's lines at 150 and 170 are
// tried in the same way.
TEST(ArrowPointer, SpaceChoosesOnlyStrictlyInsideAButton) {
    enum Outcome { Verder, Help, Reminder };
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {"start position", {}, Reminder},
        {"VERDER top outline", times(kDownKey, 3), Reminder},
        {"VERDER first row inside", times(kDownKey, 4), Verder},
        {"VERDER last row inside", times(kDownKey, 6), Verder},
        {"VERDER bottom outline", times(kDownKey, 7), Reminder},
        {"VERDER rightmost tip", std::vector<std::string>{kRightKey} + times(kDownKey, 4), Verder},
        {"left of VERDER", times(kLeftKey, 8) + times(kDownKey, 4), Reminder},
        {"VERDER leftmost tip", times(kLeftKey, 7) + times(kDownKey, 4), Verder},
        {"HELP top outline", times(kDownKey, 11), Reminder},
        {"HELP first row inside", times(kDownKey, 12), Help},
        {"HELP last row inside", times(kDownKey, 14), Help},
        {"HELP bottom outline", times(kDownKey, 15), Reminder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerRun p;
        const bool returned = p.run(c.keys + std::vector<std::string>{kSpaceKey});
        // Only VERDER ends the wait by itself; after help or a reminder the pointer polls on until
        // Stop.
        EXPECT_EQ(returned, c.outcome == Verder);
        EXPECT_EQ(p.helpPages, c.outcome == Help ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(p.backend.reminderShown(), c.outcome == Reminder);
    }
}

TEST(ArrowPointer, HelpSwallowsKeysUntilSpaceThenTheArrowMovesOn) {
    PointerRun p;
    int pause = 0;
    const auto queue = [&](const std::vector<std::string>& keys) {
        for (const auto& key : keys) p.backend.queueKey(key);
    };
    queue(times(kDownKey, 12) + std::vector<std::string>{kSpaceKey, kDownKey, "a", kReturn, kUpKey});
    // Called whenever the queue runs dry, so each case checks what the last keys did and then
    // queues the next ones. The count of pauses must end at 3, which proves that no stage was
    // skipped.
    p.backend.onEmptyPoll = [&] {
        switch (pause++) {
        case 0:  // help on show; the keys typed meanwhile did nothing
            EXPECT_EQ(p.helpPages, std::vector<int>{7});
            EXPECT_EQ(screenRow(p.display.screen(), 2).substr(51, 4), "HELP");
            EXPECT_EQ(p.tip(), std::make_pair(596, 155));
            queue({kSpaceKey, kUpKey});
            break;
        case 1:  // help gone, the arrow still answers
            EXPECT_TRUE(p.helpAreaBlack());
            EXPECT_EQ(p.tip(), std::make_pair(596, 150));
            // The second space closes the help that the first one opened, leaving the tip at 155
            // inside HELP. Eight steps up from there reach 115, inside VERDER.
            queue({kDownKey, kSpaceKey, kSpaceKey});
            break;
        case 2:  // help again
            EXPECT_EQ(p.helpPages, (std::vector<int>{7, 7}));
            queue(times(kUpKey, 8) + std::vector<std::string>{kSpaceKey});
            break;
        default: FAIL() << "VERDER did not return"; throw Stop{};
        }
    };
    WaitForVerder(p.display, p.arrow, 7, [&](int n) {
        p.helpPages.push_back(n);
        p.display.moveCursor(2, 52);
        p.display.printText("HELP");
    });
    EXPECT_EQ(pause, 3);
}

TEST(ArrowPointer, ReminderPausesAFifthOfASecondAlsoAcrossMidnightAndKeepsTypedKeys) {
    // The second start puts midnight halfway through the pause. The clock then falls back to 0, so
    // a wait for 86399.9 + 0.2 = 86400.1 seconds would never end.
    for (double timeOfDay : {10 * 3600.0, 24 * 3600.0 - 0.1}) {
        SCOPED_TRACE(timeOfDay);
        PointerRun p;
        p.backend.setTimeOfDay(timeOfDay);
        // Everything typed at once: the keys after the first space wait out the reminder.
        EXPECT_TRUE(
            p.run(std::vector<std::string>{kSpaceKey} + times(kDownKey, 4) + std::vector<std::string>{kSpaceKey}));
        // A fifth of a second, less the few clock reads before the first idle.
        EXPECT_GE(p.backend.reminderSeconds(), 0.199);
        EXPECT_LT(p.backend.reminderSeconds(), 0.3);
    }
}

TEST(ArrowPointer, LeavesTheScreenAsItFoundItWithTheHelpAreaBlack) {
    PointerRun p;
    // Help, a walk to every edge, the reminder, then VERDER.
    const auto keys = times(kDownKey, 12) + std::vector<std::string>{kSpaceKey, kSpaceKey} + times(kLeftKey, 9) +
                      times(kRightKey, 12) + times(kUpKey, 40) + std::vector<std::string>{kSpaceKey} +
                      times(kDownKey, 5) + std::vector<std::string>{kSpaceKey};
    // The keys go through help at y 155, on to x 516 and 606, up to y 95 for the reminder and down
    // to 120, inside VERDER. Surplus steps at an edge are dropped, so the path does not depend on
    // their number.
    EXPECT_TRUE(p.run(keys));
    // The copy dates from before the arrow was drawn and has nothing drawn in the help area, so
    // one comparison covers the arrow, the help and the reminder.
    EXPECT_EQ(p.display.screen().pixels(), p.background);
}
