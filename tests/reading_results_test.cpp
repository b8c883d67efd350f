/*
 * Drives ShowReadingResults on a test rig and checks both the page it draws and the way out of it,
 * which is the teacher's code followed by RETURN. The page returns once the code is accepted, so
 * each test first lines up its steps with atWait and then shows the page. A step runs while the
 * page waits for a key: it looks at the screen and queues the keys that carry the page on. The
 * counts travel in the rig's state, and the mark is worked out from the wrong ones.
 */
#include <gtest/gtest.h>

#include "lesson_reading/reading_results.h"
#include "settings/teacher_code.h"
#include "tests/reading_deel3_rig.h"

namespace {

// What the program gives the lesson for the code KRAAL, which it keeps only as a hash.
bool isKraal(const std::string& capitals) { return MatchesTeacherCode(TeacherCodeHash("KRAAL"), capitals); }

struct ResultsRig : ReadingRig {
    ResultsRig() {
        // With no drum errors these counts give a mark that needs no rounding: (3 + 3 * 6) / 3.5 =
        // 6 off ten, the 4.0 expected on the page.
        state.RulerGood = 7;
        state.RulerWrong = 3;
        state.DrumGood = 10;
        state.SettingGood = 4;
        state.SettingWrong = 6;
    }
    void show() { ShowReadingResults(t.display, state, isKraal); }
    // A mark that only a fresh drawing of the page removes.
    void scribble() {
        // Row 25 holds none of the texts the tests look for, so the mark cannot upset their
        // checks.
        t.display.moveCursor(25, 1);
        t.display.printText("#");
    }
    bool scribbled() const { return text(25, 1, 1) == "#"; }
};

TEST(ReadingResults, PageTextsAndColours) {
    ResultsRig rig;
    rig.atWait([&] {
        EXPECT_EQ(rig.t.display.mode(), ScreenMode::Text);
        const struct {
            int row;
            int column;
            int colour;
            std::string text;
        } lines[] = {
            {1, 5, 3, "De schroefmaat."},
            {4, 2, 14, "DEEL 1  Leren aflezen op 1/2 mm. van de liniaal."},
            {6, 12, 14, " Totaal :  7  goed."},
            {9, 2, 14, "DEEL 2  Leren aflezen van de trommel op 1/100 ste. mm."},
            {11, 12, 14, "Totaal :  10  goed."},
            {14, 2, 14, "DEEL 3  Leren aflezen van de trommel en de liniaal."},
            {16, 12, 14, "Totaal :  4  goed."},
            {20, 2, 14, "Cijfer :  4.0"},
            {23, 40, 13, "Type de code voor het menu."},
        };
        for (const auto& line : lines) {
            SCOPED_TRACE(line.text);
            // One cell more than the text is read, so a longer number or leftover letters behind
            // it would fail.
            EXPECT_EQ(rig.text(line.row, line.column, line.text.size() + 1), line.text + " ");
            EXPECT_EQ(rig.t.display.screen().cell(line.row, line.column).fg, line.colour);
            // Everything left of the text must be blank, which pins its first column: for column
            // 40 that is 39 spaces.
            EXPECT_EQ(rig.text(line.row, 1, line.column - 1), std::string(line.column - 1, ' '));
        }
        rig.queue({"K", "R", "A", "A", "L", "\r"});
    });
    rig.show();
}

// The expected marks fit 10 - (ruler + 2 * drum + 3 * setting) / 3.5, rounded to one decimal and
// not below 1. Five ruler errors cost 5 / 3.5 = 1.43, leaving 8.57, shown as 8.6; ten of each kind
// would cost 17.1, so the floor gives 1.0.
TEST(ReadingResults, MarkWeighsDrumErrorsTwiceAndSettingErrorsThrice) {
    const struct {
        float rulerWrong, drumWrong, settingWrong;
        const char* mark;
    } cases[] = {
        {0, 0, 0, "10.0"},  {5, 0, 0, " 8.6"},    {0, 1, 0, " 9.4"},  {0, 0, 1, " 9.1"},
        {0, 0, 10, " 1.4"}, {10, 10, 10, " 1.0"}, {0, 10, 5, " 1.0"},
    };
    for (const auto& c : cases) {
        ReadingRig rig;
        rig.state.RulerWrong = c.rulerWrong;
        rig.state.DrumWrong = c.drumWrong;
        rig.state.SettingWrong = c.settingWrong;
        rig.atWait([&] {
            // Nine characters of label, four of mark and one blank make the 14 read here; marks
            // below ten are padded with a space to keep that width.
            EXPECT_EQ(rig.text(20, 2, 14), std::string("Cijfer : ") + c.mark + " ")
                << c.rulerWrong << " " << c.drumWrong << " " << c.settingWrong;
            rig.queue({"K", "R", "A", "A", "L", "\r"});
        });
        ShowReadingResults(rig.t.display, rig.state, isKraal);
    }
}

struct CodeCase {
    const char* name;
    std::vector<std::string> before;  // typed first; the page must not let the pupil out
    bool redrawn;                     // whether that typing draws the page anew
};

// Whatever comes before, the code typed afresh then lets the teacher out, with one bell.
TEST(ReadingResults, OnlyTheCodeEndsThePage) {
    // If backspace rubbed out the X, the typing in its case would come down to KRAAL and end the
    // page; as a character it makes the try wrong.
    const std::string bs("\b");
    // The typing holds ten characters and an eleventh starts the page afresh. A cursor key counts
    // for two, so five of them fill it and the K after them is the eleventh.
    const std::vector<CodeCase> cases = {
        {"nothing", {}, false},
        {"a wrong code", {"K", "R", "A", "A", "X", "\r"}, true},
        {"extra letters before it", {"X", "K", "R", "A", "A", "L", "\r"}, true},
        {"backspace is a character", {"K", "R", "A", "A", "X", bs, "L", "\r"}, true},
        {"RETURN alone", {"\r"}, true},
        {"ten characters", {"K", "R", "A", "A", "L", "K", "R", "A", "A", "L"}, false},
        {"an eleventh character", {"K", "R", "A", "A", "L", "K", "R", "A", "A", "L", "K"}, true},
        {"cursor keys count twice", {kLeftKey, kLeftKey, kRightKey, kUpKey, kDownKey, "K"}, true},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsRig rig;
        // Small and capital letters are mixed because the checker gets the text in capitals.
        const std::vector<std::string> code = {"k", "R", "a", "A", "l", "\r"};
        rig.atWait([&] {
            rig.scribble();
            rig.queue(c.before);
        });
        rig.atWait([&] {
            // The scribble outlives the typing unless the page was drawn again, and a refused try
            // must not ring the bell.
            EXPECT_EQ(rig.scribbled(), !c.redrawn);
            EXPECT_EQ(rig.t.backend.beeps(), 0);
            EXPECT_EQ(rig.text(23, 40, 27), "Type de code voor het menu.");
            // Ten characters stay typed: the code after them would make an eleventh.
            if (c.before.size() == 10) {
                // RETURN hands in the ten characters as a refused try, so the code queued at the
                // next wait starts from nothing.
                rig.queue({"\r"});
                rig.atWait([&] { rig.queue(code); });
            } else {
                rig.queue(code);
            }
        });
        rig.show();
        EXPECT_EQ(rig.t.backend.beeps(), 1);
        // The page must have taken each queued key, up to the RETURN that ended it.
        EXPECT_FALSE(rig.t.backend.hasKeys());
    }
}

// The checker is handed the typed text itself, in capitals; a refused try is wiped before the
// pupil types again, and the text is wiped once the code has let the teacher out.
TEST(ReadingResults, ACheckedTryIsWiped) {
    ResultsRig rig;
    const char* handed = nullptr;
    std::string seen;
    const auto checker = [&](const std::string& capitals) {
        // The address of the characters is kept, not a copy, so the next step can look at the same
        // memory after the checker has returned; seen is the copy that outlasts the wiping.
        handed = capitals.data();
        seen = capitals;
        return isKraal(capitals);
    };
    rig.atWait({"k", "r", "a", "a", "x", "\r"});
    rig.atWait([&] {
        EXPECT_EQ(seen, "KRAAX");
        ASSERT_NE(handed, nullptr);
        // Five characters are read whatever they hold, so each must have been overwritten; a
        // string merely made empty could still have most of its letters there.
        EXPECT_EQ(std::string(handed, 5), std::string(5, '\0'));
        rig.queue({"K", "R", "A", "A", "L", "\r"});
    });
    ShowReadingResults(rig.t.display, rig.state, checker);
    EXPECT_EQ(seen, "KRAAL");
    EXPECT_EQ(rig.t.backend.beeps(), 1);
}

TEST(ReadingResults, TypingIsNotEchoed) {
    ResultsRig rig;
    std::vector<std::string> page;
    rig.atWait([&] {
        // Rows count from 1 and the saved page from 0, hence row - 1 in the comparison below.
        for (int row = 1; row <= 25; ++row) page.push_back(screenRow(rig.t.display.screen(), row));
        rig.queue({"K", "R", "A"});
    });
    rig.atWait([&] {
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(screenRow(rig.t.display.screen(), row), page[static_cast<std::size_t>(row - 1)]);
        }
        // These keys complete the three typed before, so the page did keep the letters it did not
        // show.
        rig.queue({"A", "L", "\r"});
    });
    rig.show();
    EXPECT_EQ(rig.t.backend.beeps(), 1);
}

}  // namespace
