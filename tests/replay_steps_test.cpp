/*
 * Checks the printing of a replay script as JSON, which needs no backend and no running program.
 * Good lines become one object each in an array on the output stream, bad lines go to the error
 * stream, and the status tells whether there were any bad ones. The tests compare the full text,
 * so field order and line breaks count as well.
 */
#include "tools/replay/replay_steps.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Printed {
    std::string steps;
    std::string errors;
    int status;
};

Printed printed(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream errors;
    const int status = printSteps(in, out, errors);
    return {out.str(), errors.str(), status};
}

}  // namespace

TEST(ReplaySteps, EachCommandWithItsArgumentsAndKeyTexts) {
    // The comment and the blank line leave no step, and reading stops at quit: neither quit itself
    // nor the keys line after it is printed.
    const Printed run = printed(
        "# a comment\n"
        "keys UP*2 \"a\\\"b\" RETURN F10\n"
        "expect 2 10 \"Disk No:2\"\n"
        "\n"
        "click 639 199\n"
        "wheel -3\n"
        "wait 500\n"
        "shot page.png\n"
        "quit\n"
        "keys SPACE\n");
    EXPECT_EQ(run.steps,
              "[\n"
              R"({"line":"keys UP*2 \"a\\\"b\" RETURN F10","command":"keys","runsOn":true,)"
              R"("keys":["\u0000H","\u0000H","a","\"","b","\u000d","\u0000D"]},)"
              "\n"
              R"({"line":"expect 2 10 \"Disk No:2\"","command":"expect","runsOn":false,"row":2,"column":10,)"
              R"("text":"Disk No:2"},)"
              "\n"
              R"({"line":"click 639 199","command":"click","runsOn":true,"x":639,"y":199},)"
              "\n"
              R"({"line":"wheel -3","command":"wheel","runsOn":true,"steps":-3},)"
              "\n"
              R"({"line":"wait 500","command":"wait","runsOn":true,"ms":500},)"
              "\n"
              R"({"line":"shot page.png","command":"shot","runsOn":false,"file":"page.png"})"
              "\n]\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
}

// A bad line is named and fails the reading, as it fails a run; the rest is still printed.
TEST(ReplaySteps, BadLinesFail) {
    const Printed run = printed("click 4294967306 5\nexpect 1 1 \"open\nbeeps\n");
    // The only good line comes last, and the array still has no stray comma from the two that were
    // dropped.
    EXPECT_EQ(run.steps, "[\n{\"line\":\"beeps\",\"command\":\"beeps\",\"runsOn\":false}\n]\n");
    EXPECT_EQ(run.errors,
              "error usage: click X Y (x from 0 to 639)\n"
              "error unclosed quote: expect 1 1 \"open\n");
    EXPECT_EQ(run.status, 1);
}
