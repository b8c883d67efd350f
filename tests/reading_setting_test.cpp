/*
 * Tests setting the micrometer with the cursor keys, first the key control alone, then the whole
 * question with its verdict. Sizes are whole hundredths of a millimetre from 0 to 2500, which
 * SetSize turns into the DrumEdgeX and DrumTop of the state. SettingRig starts at 17.50 mm; its
 * press makes one run of the control, while the question tests line up steps or keys and then call
 * RunSettingQuestion. Right and left move the size by 50, down and up by 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/number_forms.h"
#include "lesson_reading/reading_picture.h"
#include "lesson_reading/setting_exercise.h"
#include "tests/reading_deel3_rig.h"

namespace {

// The micrometer on a size in hundredths, as the keys keep DrumEdgeX and DrumTop.
void SetSize(ReadingState& state, int hundredths) {
    // The edge moves one pixel per ten hundredths and the drum two pixels per hundredth, starting
    // again every 50: 999 gives 381 + 99 = 480 and 150 - 2 * 49 = 52, while 1000 gives 481 and
    // 150.
    state.DrumEdgeX = static_cast<float>(381 + hundredths / 10);
    state.DrumTop = static_cast<float>(150 - 2 * (hundredths % 50));
}

struct Setting {
    float edge;
    float top;
    // Exact comparison works because both floats hold whole numbers.
    bool operator==(const Setting& o) const { return edge == o.edge && top == o.top; }
};
std::ostream& operator<<(std::ostream& os, const Setting& s) { return os << "edge " << s.edge << " top " << s.top; }
Setting Of(const ReadingState& state) { return {state.DrumEdgeX, state.DrumTop}; }
Setting SettingFor(int hundredths) {
    ReadingState state;
    SetSize(state, hundredths);
    return Of(state);
}

// The DEEL 3 screen as the exercise starts: 17.50 mm, the drum put by XOR.
struct SettingRig : ReadingRig {
    SettingRig() {
        DrawDeel3Masters(t.display);
        // Edge 556 and top 150 are what SetSize gives for 1750, so picture and state agree; 326 is
        // the edge's place on the screen, 556 - 230.
        AssembleReadingPicture(t.display, state, {556, 150, 326, PutAction::Xor});
        SetSize(state, 1750);
    }
    void press(const std::vector<std::string>& keys) {
        queue(keys);
        // The space ends the control, so that each press is a complete run.
        queue({" "});
        RunSettingControl(t.display, state, HitBox{});
    }
    std::vector<std::string> picture() const {
        std::vector<std::string> rows;
        for (int y = 55; y <= 95; ++y) rows.push_back(t.row(y, 145, 500));
        return rows;
    }
};

std::vector<std::string> Repeat(const std::string& key, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

TEST(SettingControl, SlowKeysStepOneHundredthOverTheWholeRange) {
    SettingRig rig;
    // Just the state is put on each size, not the picture, so this checks the numbers; the drawing
    // has its own test below.
    for (int size = 0; size <= 2500; ++size) {
        SetSize(rig.state, size);
        rig.press({kUpKey});
        ASSERT_EQ(Of(rig.state), SettingFor(std::max(size - 1, 0))) << "up from " << size;
        SetSize(rig.state, size);
        rig.press({kDownKey});
        ASSERT_EQ(Of(rig.state), SettingFor(std::min(size + 1, 2500))) << "down from " << size;
    }
}

struct KeyCase {
    int from;
    std::string key;
    int to;
};

TEST(SettingControl, KeysStopAtTheEndsAndFastKeysJumpToThem) {
    // Right turns 2439 into 2489, but from 2440 it goes to 2500 instead of 2490. Left turns 51
    // into 1, and 50 or less into 0. The steps between 49 and 50 and between 999 and 1000 take the
    // drum past its zero.
    const std::vector<KeyCase> cases = {
        {1750, kDownKey, 1751},  {1750, kRightKey, 1800}, {1750, kLeftKey, 1700},  {1000, kUpKey, 999},
        {999, kDownKey, 1000},   {49, kDownKey, 50},      {50, kUpKey, 49},        {0, kUpKey, 0},
        {2500, kDownKey, 2500},  {2499, kDownKey, 2500},  {2439, kRightKey, 2489}, {2440, kRightKey, 2500},
        {2499, kRightKey, 2500}, {2500, kRightKey, 2500}, {51, kLeftKey, 1},       {50, kLeftKey, 0},
        {49, kLeftKey, 0},       {0, kLeftKey, 0},
    };
    SettingRig rig;
    for (const KeyCase& c : cases) {
        SetSize(rig.state, c.from);
        rig.press({c.key});
        EXPECT_EQ(Of(rig.state), SettingFor(c.to)) << "from " << c.from;
    }
}

TEST(SettingControl, OtherKeysChangeNothingAndSpaceEndsAtOnce) {
    SettingRig rig;
    const auto before = rig.picture();
    // A zero character followed by H is the PC's code for cursor up; either one on its own must do
    // nothing.
    rig.press({"\r", "a", "H", std::string(1, '\0'), kHomeKey, kF1Key});
    EXPECT_EQ(Of(rig.state), SettingFor(1750));
    EXPECT_EQ(rig.picture(), before);  // not even redrawn: the XOR seam on the line stays
    EXPECT_EQ(rig.at(326, 75), 0);
}

// After every cursor key the picture must be what assembling it afresh would give: the sleeve
// whole up to the drum edge, nothing right of the drum.
TEST(SettingControl, PictureStaysWholeAfterEveryKey) {
    std::vector<std::string> walk;
    // The walk goes from 1750 through 1747, 2500, 0, 120, 470, 410 and 260 back to 2500, with keys
    // to spare at both ends, so it also covers keys that can turn no further.
    for (const auto& [key, times] : std::vector<std::pair<std::string, int>>{{kUpKey, 3},
                                                                             {kRightKey, 16},
                                                                             {kDownKey, 3},
                                                                             {kLeftKey, 52},
                                                                             {kUpKey, 2},
                                                                             {kDownKey, 120},
                                                                             {kRightKey, 7},
                                                                             {kUpKey, 60},
                                                                             {kLeftKey, 3},
                                                                             {kRightKey, 48},
                                                                             {kDownKey, 2}}) {
        const auto keys = Repeat(key, times);
        walk.insert(walk.end(), keys.begin(), keys.end());
    }
    SettingRig rig;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        rig.press({walk[i]});
        // The expected picture comes from a new rig: its own drawing at 17.50 mm is wiped first,
        // then the picture is put with Copy at the edge and top that the walk has reached.
        SettingRig fresh;
        fresh.t.display.fillBox({145, 55}, {500, 95}, 0);
        AssembleReadingPicture(fresh.t.display, fresh.state,
                               {rig.state.DrumEdgeX, rig.state.DrumTop, rig.state.DrumEdgeX - 230, PutAction::Copy});
        ASSERT_EQ(rig.picture(), fresh.picture()) << "after key " << i;
    }
}

TEST(SettingControl, TurningBackPastZeroAtTenMillimetres) {
    SettingRig rig;
    // 35 steps bring 1750 down to 0 and 20 bring it up to 1000, where the edge stands at 481 - 230
    // = 251 on the screen.
    rig.press(Repeat(kLeftKey, 35));
    rig.press(Repeat(kRightKey, 20));
    ASSERT_EQ(Of(rig.state), SettingFor(1000));
    EXPECT_EQ(rig.at(251, 74), 1);  // the drum edge, just right of the 10 mm tick
    rig.press({kUpKey});
    EXPECT_EQ(Of(rig.state), SettingFor(999));
    EXPECT_EQ(rig.at(251, 74), 0);  // the edge moved one pixel left, over the 10 mm tick
    // The sleeve left of the drum must have survived the move. Its scale is 10 pixels a
    // millimetre, with whole ticks above the line at y = 75 and half ones below it.
    for (int y = 69; y <= 74; ++y) EXPECT_EQ(rig.at(240, y), 1) << "9 mm tick";
    for (int y = 76; y <= 80; ++y) EXPECT_EQ(rig.at(245, y), 1) << "9.5 mm tick";
    EXPECT_EQ(rig.at(260, 75), 1);  // 49: a short mark on the reading line ...
    EXPECT_EQ(rig.at(261, 75), 0);
    EXPECT_EQ(rig.at(270, 73), 1);  // ... just under the long mark of 0
}

std::string Masked(float size) { return maskedNumberForm("##.##", size); }

// From wherever the micrometer stands: to 0.00, then the half millimetres, then the drum.
std::vector<std::string> KeysToSet(int hundredths) {
    // Fifty presses lead from 2500 to 0 and one more does no harm. For 1234 there follow 24
    // presses of right, to 1200, and 34 of down.
    auto keys = Repeat(kLeftKey, 51);
    const auto halves = Repeat(kRightKey, hundredths / 50);
    const auto turns = Repeat(kDownKey, hundredths % 50);
    keys.insert(keys.end(), halves.begin(), halves.end());
    keys.insert(keys.end(), turns.begin(), turns.end());
    return keys;
}

// Rounds instead of cutting off, because a float such as 0.29 is not exact and a hundred times it
// may fall just under the whole number.
int Hundredths(float size) { return static_cast<int>(std::lround(size * 100)); }

TEST(SettingQuestion, AsksAndJudgesOnlyTheExactHundredth) {
    // Offset from the asked size in hundredths; only 0 is right.
    for (const int offset : {0, 1, -1, 50}) {
        SCOPED_TRACE(offset);
        SettingRig rig;
        rig.state.SettingQuestion = 1;
        float asked = 0;
        rig.atWait([&] {
            asked = rig.state.TargetList[1];
            // Within these limits the asked size minus 1 is at least 0 and plus 50 at most 2499,
            // so no end stop can spoil an offset.
            ASSERT_GE(Hundredths(asked), 1);
            ASSERT_LE(Hundredths(asked), 2449);
            EXPECT_EQ(rig.text(15, 2, 58), "Zet met de pijltoetsen de schroefmaat op de volgende maat.");
            EXPECT_EQ(rig.text(17, 2, 34), "--------------------------------- ");
            EXPECT_EQ(rig.text(18, 10, 16), "MAAT : " + Masked(asked) + " mm.");
            EXPECT_EQ(rig.text(19, 2, 34), "--------------------------------- ");
            EXPECT_EQ(rig.text(24, 20, 47), "Staat de schroefmaat goed ? Druk dan op SPATIE.");
            EXPECT_EQ(rig.text(1, 10, 11), "Maat :  1  ");
            rig.queue({"\r"});  // RETURN does nothing before the verdict
            rig.queue(KeysToSet(Hundredths(asked) + offset));
            rig.queue({" "});
        });
        rig.atWait([&] {
            const bool right = offset == 0;
            // After a right answer the question text must be gone from row 15; after a wrong one
            // the verdict begins there.
            EXPECT_EQ(rig.text(15, 2, 4), right ? "    " : "Dat ");
            if (right) {
                EXPECT_EQ(rig.text(17, 2, 12), "Dat is goed.");
                EXPECT_EQ(rig.text(19, 2, 48), "De schroefmaat staat nu inderdaad op : " + Masked(asked) + " mm.");
                EXPECT_EQ(rig.text(24, 30, 33), "Volgende som ? Druk dan op ENTER.");
                EXPECT_EQ(rig.text(5, 10, 10), " 1  GOED. ");
                EXPECT_EQ(rig.text(3, 10, 10), "          ");
            } else {
                // For example, 12.34 asked with offset 50 must be reported as 12.84.
                const float set = static_cast<float>(Hundredths(asked) + offset) / 100;
                EXPECT_EQ(rig.text(15, 2, 68),
                          "Dat is helaas niet goed. Jij moest de trommel op : " + Masked(asked) + " mm. zetten,");
                EXPECT_EQ(rig.text(17, 2, 40), "maar jij zette de trommel op : " + Masked(set) + " mm.");
                EXPECT_EQ(rig.text(20, 2, 54), "Je had het dus verkeerd. Kijk wat je fout gedaan hebt.");
                EXPECT_EQ(rig.text(24, 20, 33), "Volgende som ? Druk dan op ENTER.");
                EXPECT_EQ(rig.text(3, 10, 10), " 1  FOUT. ");
                EXPECT_EQ(rig.text(5, 10, 10), "          ");
            }
            rig.queue({" ", kUpKey, "\r"});  // only RETURN goes on; the cursor key is no setting
        });
        RunSettingQuestion(rig.t.display, rig.state);
        // An empty queue shows that the space and the cursor key were passed over and that RETURN
        // ended the question.
        EXPECT_FALSE(rig.t.backend.hasKeys());
        EXPECT_EQ(rig.state.SettingGood, offset == 0 ? 1 : 0);
        EXPECT_EQ(rig.state.SettingWrong, offset == 0 ? 0 : 1);
        EXPECT_EQ(rig.state.TargetList[1], asked);
    }
}

TEST(SettingQuestion, SpaceAtOnceJudgesWhereThePupilLeftIt) {
    SettingRig rig;
    rig.state.SettingQuestion = 1;
    rig.atWait({" "});
    rig.atWait([&] {
        // The starting size is judged. It is not one that a single clock fraction f can ask: 17
        // whole millimetres need f from 0.68 to just under 0.72, which gives 17.68 to 17.71.
        EXPECT_EQ(rig.text(17, 2, 40), "maar jij zette de trommel op : 17.50 mm.");
        rig.queue({"\r"});
    });
    RunSettingQuestion(rig.t.display, rig.state);
    EXPECT_EQ(rig.state.SettingWrong, 1);
}

TEST(SettingQuestion, TenQuestionsAskTenSizesAndCountTenWrong) {
    SettingRig rig;
    for (int q = 1; q <= 10; ++q) {
        rig.state.SettingQuestion = static_cast<float>(q);
        // 25.00 mm is never asked: the whole millimetres are at most 24.
        rig.queue(Repeat(kRightKey, 50));
        // The fifty presses reach 25.00 from any size; then the space asks for the verdict and
        // RETURN leaves it.
        rig.queue({" ", "\r"});
        RunSettingQuestion(rig.t.display, rig.state);
        const std::string counter = "Maat : " + freeNumberForm(static_cast<float>(q));
        EXPECT_EQ(rig.text(1, 10, counter.size()), counter);
    }
    EXPECT_EQ(rig.state.SettingWrong, 10);
    EXPECT_EQ(rig.text(3, 10, 10), " 10  FOUT.");
    const auto& asked = rig.state.TargetList;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(asked[i], 0);
        EXPECT_LT(asked[i], 25);
        // Going to whole hundredths and back must give the very same float, so the stored size has
        // no further digits.
        EXPECT_EQ(static_cast<float>(Hundredths(asked[i])) / 100, asked[i]) << "two decimals";
        for (int j = 1; j < i; ++j) EXPECT_NE(asked[i], asked[j]) << i << " and " << j;
    }
}

// Both draws of one clock step give one fraction f: the size floor(25 f) + floor(100 f)/100.
// When that size was asked before, the question waits for the clock to give another.
TEST(SettingQuestion, ASizeAskedBeforeIsDrawnAgain) {
    for (const bool askedBefore : {false, true}) {
        SCOPED_TRACE(askedBefore);
        SettingRig rig;
        const double start = 36000.004;
        rig.t.backend.setTimeOfDay(start - rig.t.backend.elapsed());
        const double f = rig.t.display.timeRandom();
        // With f = 0.5 this is floor(12.5) + 0.50 = 12.50.
        const float sizeNow = static_cast<float>(std::floor(f * 25) + std::floor(f * 100) / 100);
        // The clock is put back to start, so that the question draws from the same moment that
        // gave f.
        rig.t.backend.setTimeOfDay(start - rig.t.backend.elapsed());

        // A drawn size stays below 25, so 25 in the list cannot clash and the first draw must be
        // kept.
        rig.state.TargetList[1] = askedBefore ? sizeNow : 25;
        rig.state.SettingQuestion = 2;
        rig.queue({" ", "\r"});
        RunSettingQuestion(rig.t.display, rig.state);
        if (askedBefore) {
            EXPECT_NE(rig.state.TargetList[2], sizeNow);
        } else {
            EXPECT_EQ(rig.state.TargetList[2], sizeNow);
        }
    }
}

}  // namespace
