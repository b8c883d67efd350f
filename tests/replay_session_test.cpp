#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "tools/replay/replay_session.h"

namespace {

struct ReplayRun {
    std::string output;
    bool failed;
};

ReplayRun replay(const std::string& script, bool graphics = true) {
    std::istringstream in(script);
    std::ostringstream out;
    HeadlessBackend backend(graphics);
    Display display(backend);
    ReplaySession session(in, out, backend, display);
    backend.onEmptyPoll = [&session] { session.onEmptyPoll(); };
    backend.onIdle = [&session] { session.onIdle(); };
    try {
        const int status = runProgram(display, Settings{});
        backend.onEmptyPoll = nullptr;
        backend.onIdle = nullptr;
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
    EXPECT_TRUE(run.failed);
}

TEST(ReplaySession, MalformedCommandsFailTheRun) {
    for (const char* bad : {"keys NOPE\n", "expect 1\n", "pixel 1 1\n", "cell 26 1\n", "wait x\n", "frob\n",
                            "click 640 0\n", "click 1 -1\n", "click 1\n", "wheel 0\n", "wheel x\n"}) {
        const ReplayRun run = replay(bad);
        EXPECT_TRUE(run.failed) << bad;
        EXPECT_NE(run.output.find("error"), std::string::npos) << bad;
    }
}

// Counts past the caps are refused with an error line, before any key is typed or any time
// passes: the program still stands at the menu afterwards.
TEST(ReplaySession, AbsurdCountsAreRefused) {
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
    EXPECT_EQ(run.output.substr(0, 16), "ready\nmode text\n");
    EXPECT_NE(run.output.find("   Attentie. Uw computer"), std::string::npos);
    EXPECT_EQ(run.output.find("mode text", 10), std::string::npos);  // nothing after quit
    EXPECT_FALSE(run.failed);
}

// The reminder of lesson 1's arrow stands only during a timed wait: pause stops there, and
// where the keys reach no timed wait it stops at the next wait for a key, as keys does.
TEST(ReplaySession, PauseStopsAtTheFirstTimedWait) {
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
    EXPECT_EQ(run.output, "ready\nok\nok\nok\n");
    EXPECT_FALSE(run.failed);
}
