#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "tools/replay/replay_session.h"

namespace {

// The transcript and the session's own verdict; the program's exit status is not kept here, as it
// shows up in the transcript as an "exit" answer.
struct ReplayRun {
    std::string output;
    bool failed;
};

// Plays one script to its end and returns what was answered. With graphics false the backend
// offers text mode only, which the screen test relies on.
ReplayRun replay(const std::string& script, bool graphics = true) {
    std::istringstream in(script);
    std::ostringstream out;
    HeadlessBackend backend(graphics);
    Display display(backend);
    ReplaySession session(in, out, backend, display);
    // Both hooks hold the session by reference, so they must be set after it is built and may run
    // only while it lives.
    backend.onEmptyPoll = [&session] { session.onEmptyPoll(); };
    backend.onIdle = [&session] { session.onIdle(); };
    // A run ends in one of two ways: RunProgram returns a status, or a quit in the script throws
    // QuitReplay out through the program. In the second case finish is skipped, so lines after
    // quit get no answer.
    try {
        const int status = RunProgram(display, Settings{});
        // The hooks are taken off before finish, so that the backend can no longer call into the
        // session once the program has returned.
        backend.onEmptyPoll = nullptr;
        backend.onIdle = nullptr;
        // Lines left over when the program has ended are still answered: in the first test "keys
        // SPACE" after the exit yields "exit 0" again, and expect still reads the last screen.
        session.finish(status);
    } catch (const QuitReplay&) {
    }
    return {out.str(), session.failed()};
}

}  // namespace

TEST(ReplaySession, AnswersEachCommand) {
    const ReplayRun run = replay(
        "cell 2 10\n"
        "expect 2 10 \"Disk\"\n"
        "expect 2 10 \"Dusk\"\n"
        "# a comment\n"
        "wait 500\n"
        "beeps\n"
        "keys \"4\"\n"
        "keys SPACE\n"
        "expect 23 50 \"Druk\"\n");
    // Nine output lines for nine script lines: "ready" comes on top and the comment line gets no
    // answer. The 68 is the character code of the D of "Disk".
    EXPECT_EQ(run.output,
              "ready\n"
              "68 14 0\n"
              "ok\n"
              "mismatch 2 10 expected \"Dusk\" got \"Disk\"\n"
              "ok\n"
              "0\n"
              "exit 0\n"
              "exit 0\n"
              "ok\n");
    // One mismatch fails the run for good, although later commands answer ok.
    EXPECT_TRUE(run.failed);
}

// Each bad line gets one error line and nothing of it is carried out: the program still
// stands at its first page, where the next line is read.
TEST(ReplaySession, MalformedCommandsFailTheRun) {
    // The large numbers guard against narrowing: 4294967306 is 2^32 + 10 and 4294967297 is 2^32 +
    // 1, which cut to 32 bits would pass as 10 and 1. A number that can be read but lies outside
    // its range gets the range in its message; one too long for 64 bits gets the bare usage line,
    // as a word that is no number does.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"frob", "bad command: frob"},
        {"keys NOPE", "unknown key NOPE"},
        {"expect 1", "usage: expect ROW COLUMN \"TEXT\""},
        {"expect 1 1 Disk", "usage: expect ROW COLUMN \"TEXT\""},
        {"expect 0 1 \"x\"", "usage: expect ROW COLUMN \"TEXT\" (row from 1 to 25)"},
        {"expect 1 81 \"x\"", "usage: expect ROW COLUMN \"TEXT\" (column from 1 to 80)"},
        {"cell 26 1", "usage: cell ROW COLUMN (row from 1 to 25)"},
        {"cell 99999999999999999999 1", "usage: cell ROW COLUMN"},
        {"cell 1 1 1", "usage: cell ROW COLUMN"},
        {"pixel 1 1", "no such pixel 1 1"},
        {"pixel 640 0", "usage: pixel X Y (x from 0 to 639)"},
        {"wait x", "usage: wait MS"},
        {"wait -1", "usage: wait MS (ms from 0 to 3600000)"},
        {"wait 5 5", "usage: wait MS"},
        {"click 640 0", "usage: click X Y (x from 0 to 639)"},
        {"click 1 -1", "usage: click X Y (y from 0 to 199)"},
        {"click 4294967306 5", "usage: click X Y (x from 0 to 639)"},
        {"click 1 4294967297", "usage: click X Y (y from 0 to 199)"},
        {"click 1", "usage: click X Y"},
        {"click 1 2x", "usage: click X Y"},
        {"wheel 0", "usage: wheel STEPS (steps from -1000 to 1000, not 0)"},
        {"wheel 1001", "usage: wheel STEPS (steps from -1000 to 1000, not 0)"},
        {"wheel x", "usage: wheel STEPS"},
        {"screen 1", "usage: screen"},
        {"shot", "usage: shot FILE"},
        {"beeps now", "usage: beeps"},
    };
    for (const auto& c : cases) {
        const ReplayRun run = replay(std::string(c.line) + "\nexpect 2 10 \"Disk\"\n");
        EXPECT_TRUE(run.failed) << c.line;
        EXPECT_EQ(run.output, "ready\nerror " + std::string(c.error) + "\nok\n") << c.line;
    }
}

// Counts past the caps are refused with an error line, before any key is typed or any time
// passes: the program still stands at the menu afterwards.
TEST(ReplaySession, AbsurdCountsAreRefused) {
    // The first asks for 8 * 100000 keys in one word. In the second each word stays under the cap
    // of 100000, but together they make 120000, so the cap must hold for the line and not just per
    // word. The third count does not fit in 64 bits.
    for (const char* absurd : {"keys \"12345678\"*100000\n", "keys UP*60000 DOWN*60000\n",
                               "keys UP*99999999999999999999999\n", "wait 10000000000\n"}) {
        const ReplayRun run = replay(std::string(absurd) + "expect 2 10 \"Disk\"\n");
        EXPECT_TRUE(run.failed) << absurd;
        EXPECT_NE(run.output.find("error "), std::string::npos) << absurd;
        EXPECT_NE(run.output.find("\nok\n"), std::string::npos) << absurd;
    }
}

TEST(ReplaySession, ScreenDumpsTheMode) {
    const ReplayRun run = replay("screen\nquit\nscreen\n", false);
    // "ready" and "mode text" with their line ends are 6 + 10 = 16 characters.
    EXPECT_EQ(run.output.substr(0, 16), "ready\nmode text\n");
    EXPECT_NE(run.output.find("   Attentie. Uw computer"), std::string::npos);
    // The first "mode text" starts at position 6, so a search from 10 can only find a second dump.
    EXPECT_EQ(run.output.find("mode text", 10), std::string::npos);  // nothing after quit
    EXPECT_FALSE(run.failed);
}

// The reminder of lesson 1's arrow stands only during a timed wait: pause stops there, and
// where the keys reach no timed wait it stops at the next wait for a key, as keys does.
TEST(ReplaySession, PauseStopsAtTheFirstTimedWait) {
    // A bare "keys" types nothing but runs on to the next wait for a key, by which time the
    // reminder has been blanked out; the ten blanks cover the ten characters of "Pijl beter".
    const ReplayRun run = replay(
        "keys \"1\"\n"
        "pause SPACE\n"
        "expect 4 60 \"Pijl beter\"\n"
        "expect 6 60 \"plaatsen !\"\n"
        "keys\n"
        "expect 4 60 \"          \"\n"
        "pause DOWN\n"
        "expect 13 3 \"Hierboven is een schroefmaat getekend.\"\n"
        "keys\n");
    EXPECT_EQ(run.output, "ready\nok\nok\nok\nok\nok\nok\nok\nok\nok\n");
    EXPECT_FALSE(run.failed);
}

TEST(ReplaySession, ClicksAndWheelStepsRunTheProgram) {
    const ReplayRun run = replay(
        "wheel 3\n"
        "click 100 100\n"
        "expect 13 3 \"Hierboven is een schroefmaat getekend.\"\n"
        "quit\n");
    // Three answers for four commands, because quit leaves without printing one.
    EXPECT_EQ(run.output, "ready\nok\nok\nok\n");
    EXPECT_FALSE(run.failed);
}

// The text command: the reader's lines in reading order with their places, and the arrow
// line only where the arrow chooses among buttons (lesson 1), never on a ruler page.
TEST(ReplaySession, TextTellsTheLinesAndWhereTheArrowPoints) {
    const ReplayRun run = replay(
        "keys \"1\"\n"
        "text\n"
        "keys DOWN*4\n"
        "text\n");
    EXPECT_NE(run.output.find("picture 9\n9 8 0-25 mm\n13 3 Hierboven is een schroefmaat getekend.\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("25 4 Gelezen? Klik dan in verder!!\narrow\nok\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("25 4 Gelezen? Klik dan in verder!!\narrow VERDER\n"), std::string::npos) << run.output;
    const ReplayRun ruler = replay(
        "keys \"2\"\n"
        "text\n");
    EXPECT_NE(ruler.output.find("14 2 Hierboven is een liniaal getekend.\n"), std::string::npos) << ruler.output;
    EXPECT_EQ(ruler.output.find("arrow"), std::string::npos) << ruler.output;
}
