// schroefmaat-bench: what the program costs, side by side with bare SDL doing the same.
// Prints figures; judges nothing but says whether each target is met.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "bench/code_check_cost.h"
#include "bench/frame_costs.h"
#include "bench/idle_cpu.h"
#include "bench/key_to_paint.h"
#include "bench/lesson_replay.h"
#include "bench/overview_costs.h"
#include "bench/sample_screens.h"
#include "bench/start_up.h"
#include "display/frame_conversion.h"
#include "settings/teacher_code.h"
#include "tests/support/clocks.h"
#include "tests/support/under_load.h"

namespace {

// The printed labels say "over 5 s", so they must change along with this.
constexpr double kIdleSeconds = 5;
// Asked of each side in each of three turns, so 48 keys a side.
constexpr int kKeysPerTurn = 16;

// Takes the first "model name" line and skips the colon and the blank after it. Where the file
// cannot be opened the loop ends at once and the fallback is returned.
std::string processorModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

// The widths match the rows below: a figure of 11, a blank and a unit of 2 fill a column of 14,
// and a ratio of 7 with its x fills one of 8.
void heading() { std::printf("%-36s %14s %14s %8s  %s\n", "", "schroefmaat", "bare SDL", "ratio", "target"); }

// A figure of our own, and whether its target is met, where it has one.
void row(const char* what, double ours, const char* unit, double scale, const char* target = nullptr, bool met = true) {
    // Figures arrive in their base unit and are scaled only for printing: 0.0123 s with a scale of
    // 1e3 is shown as 12.300 ms. The callers judge their targets on the unscaled values.
    std::printf("%-36s %11.3f %-2s", what, ours * scale, unit);
    // The 24 blanks stand in for the yardstick and ratio columns (1 + 14 + 1 + 8), so the target
    // lands in its own column.
    if (target != nullptr) std::printf("%24s  %s %s", "", target, met ? "met" : "MISSED");
    std::printf("\n");
}

// A figure beside its yardstick, and whether its target (a largest ratio or a largest own
// value) is met, where it has one.
void compared(const char* what, double ours, double bare, const char* unit, double scale, const char* target = nullptr,
              bool met = true) {
    // The ratio is taken before scaling, which would cancel out: 0.030 s beside 0.020 s prints
    // 30.000 ms, 20.000 ms and 1.50x.
    std::printf("%-36s %11.3f %-2s %11.3f %-2s %7.2fx", what, ours * scale, unit, bare * scale, unit, ours / bare);
    if (target != nullptr) std::printf("  %s %s", target, met ? "met" : "MISSED");
    std::printf("\n");
}

// Within this ratio of its yardstick: the target of the figures set beside a bare window.
constexpr double kNearBare = 1.5;

void headlessFigures(const SampleScreens& screens) {
    // The median of three replays, so that one disturbed run does not set the figure.
    std::vector<double> replays;
    for (int i = 0; i < 3; ++i) replays.push_back(replaySeconds(SCHROEFMAAT_BENCH_SCRIPT, SCHROEFMAAT_BENCH_FIXTURE));
    row("replay of all three lessons, headless", median(replays), "s", 1);
    row("frame conversion, menu (text)", conversionSeconds(screens.menu), "ms", 1e3);
    row("frame conversion, lesson page", conversionSeconds(screens.lessonPage), "ms", 1e3);
}

// The class overview of a school year against a plain CSV parser reading the same file.
void overviewFigures() {
    const OverviewCosts overview = MeasureOverviewCosts(10000);
    // Both limits must hold: 0.5 s beside 0.2 s meets them, while 0.5 s beside 0.1 s is quick
    // enough but five times the yardstick.
    compared("class overview, 10,000 lines", overview.overviewSeconds, overview.plainCsvSeconds, "ms", 1e3,
             "< 1 s and < 3x", overview.overviewSeconds < 1 && overview.overviewSeconds < 3 * overview.plainCsvSeconds);
    std::printf("%-36s (the yardstick here: a plain CSV parser reading the same file)\n", "");
    // Both overview figures share one yardstick, and only the one with bad lines has a target.
    const OverviewMemory memory = MeasureOverviewMemory();
    compared("overview peak memory, 64 MiB valid", memory.validMegabytes, memory.readAloneMegabytes, "MB", 1);
    compared("overview peak memory, 64 MiB bad", memory.floodMegabytes, memory.readAloneMegabytes, "MB", 1, "< 300 MB",
             memory.floodMegabytes < 300);
    std::printf("%-36s (the yardstick here: the file read into memory alone)\n", "");
    // The size is judged in bytes and shown in kB, so the limit of 1 MB is written as 1000000.
    row("  page made of the bad lines", static_cast<double>(memory.floodPageBytes), "kB", 1e-3, "< 1 MB",
        memory.floodPageBytes < 1000000);
    row("  standard error lines of them", static_cast<double>(memory.floodErrorLines), "", 1, "< 100",
        memory.floodErrorLines < 100);
}

// What a guess at the teacher's code costs: the program's check beside OpenSSL's own PBKDF2
// for the same rounds, and what trying every code costs one core at that speed.
void codeCheckFigures() {
    const CodeCheckCost code = codeCheckSeconds();
    std::printf("%-36s (the yardstick here: OpenSSL's PKCS5_PBKDF2_HMAC, %u rounds)\n", "", kCodeHashIterations);
    compared("code check at the code prompt", code.stretched, code.bareCall, "ms", 1e3, "< 0.2 s and < 1.2x",
             code.stretched < 0.2 && code.stretched < 1.2 * code.bareCall);
    // A negative time means that the command could not be timed, and a ratio to it would mean
    // nothing.
    if (code.command >= 0)
        compared("  the same by openssl kdf", code.stretched, code.command, "ms", 1e3);
    else
        std::printf("%-36s no openssl command to compare with\n", "  the same by openssl kdf");
    // Worked out from OpenSSL's bare call, not from the program's check. If a million rounds took
    // 0.5 s, this would be 2 million a second, of which 0.4 million fit in 0.2 s.
    const double roundsPerSecond = kCodeHashIterations / code.bareCall;
    row("  PBKDF2 rounds a second, one core", roundsPerSecond, "M", 1e-6);
    row("  rounds that fit 0.2 s here", 0.2 * roundsPerSecond, "M", 1e-6);
    // Not run but reckoned from the bare call, as the time of PBKDF2 grows in proportion to its
    // rounds.
    row("  most rounds a setting may ask", kMostCodeHashIterations * code.bareCall / kCodeHashIterations, "s", 1,
        "< 1 s", kMostCodeHashIterations * code.bareCall / kCodeHashIterations < 1);
    // Reckoned with the bare call, since whoever tries codes need not use the program's own check.
    // With 26^5 = 11,881,376 codes, a day of 86400 s asks for about 7.3 ms a guess.
    const double allCodes = code.bareCall * kFiveLetterCodes;
    // The second column is the salted form here, so the ratio tells how much more work the
    // stretched form makes of each guess.
    compared("  all 26^5 codes (bare: salted)", allCodes, code.salted * kFiveLetterCodes, "s", 1, ">= 1 day",
             allCodes >= 86400);
    // The same figure again, with the scale turning seconds into days.
    row("  the same in days, one core", allCodes, "d", 1.0 / 86400);
}

void presentFigures(const SampleScreens& screens) {
    // The screens are converted before any timing starts, so the conversion is not part of the
    // present figures.
    const Frame menu = convertToFrame(screens.menu, true);
    const Frame page = convertToFrame(screens.lessonPage, true);
    const Frame moved = convertToFrame(screens.arrowMoved, true);
    const double barePresent = barePresentSeconds(menu, page);
    const double wholePresent = backendPresentSeconds(menu, page);
    compared("present, whole picture changed", wholePresent, barePresent, "ms", 1e3, "< 2x",
             wholePresent < 2 * barePresent);
    // Set beside the same whole-picture yardstick, as the bare window uploads its whole frame
    // however little has changed. It has no target of its own.
    compared("present, one arrow step", backendPresentSeconds(page, moved), barePresent, "ms", 1e3);
}

void idleFigures() {
    const double bareBlinking = bareBlinkingShare(kIdleSeconds);
    // Without keys the program stays at its menu, whose blinking has to be paid for, so its
    // yardstick blinks too. The lesson page is set beside a window at rest.
    const double menuIdle = programIdleShare({}, kIdleSeconds);
    compared("idle CPU over 5 s, menu (blinking)", menuIdle, bareBlinking, "%", 100, "<= 1.5x",
             menuIdle <= kNearBare * bareBlinking);
    const double bareIdle = bareIdleShare(kIdleSeconds);
    const double pageIdle = programIdleShare({"1"}, kIdleSeconds);
    // Judged by its own share, where 0.01 is 1 %, and not by the ratio, which swings widely when
    // the yardstick is close to nothing.
    compared("idle CPU over 5 s, lesson page", pageIdle, bareIdle, "%", 100, "< 1 %", pageIdle < 0.01);
}

// The program and the bare window take turns, so that both meet the same load.
void keyFigures() {
    std::vector<double> ours;
    std::vector<double> bare;
    for (int round = 0; round < 3; ++round) {
        for (double seconds : bareKeyToPaint(kKeysPerTurn)) bare.push_back(seconds);
        for (double seconds : programKeyToPaint(kKeysPerTurn)) ours.push_back(seconds);
    }
    // Taken over the times of all turns together, not as a median of each turn's median.
    const double program = median(ours);
    const double yardstick = median(bare);
    compared("key to paint, median", program, yardstick, "ms", 1e3, "<= 1.5x", program <= kNearBare * yardstick);
}

void loadFigures() {
    // The sweep without typed keys is the yardstick for both loads below, so what is judged is the
    // extra work the keys cause.
    const double sweepAlone = sweepWithKeysTyped(0, kIdleSeconds).cpuShare;
    const double sweepTyped = sweepWithKeysTyped(30, kIdleSeconds).cpuShare;
    const double sweepHeld = sweepWithKeyHeld(kIdleSeconds).cpuShare;
    row("CPU over 5 s, lesson 2's sweep", sweepAlone, "%", 100);
    compared("  the same, 30 keys typed ahead", sweepTyped, sweepAlone, "%", 100, "< 2x", sweepTyped < 2 * sweepAlone);
    // A held key delivers 30 keys a second, and each may wake the sweep once.
    compared("  the same, a key held down", sweepHeld, sweepAlone, "%", 100, "< 3x", sweepHeld < 3 * sweepAlone);
    const double signalled = secondsToEndOnSignal();
    row("end after SIGTERM during the sweep", signalled, "ms", 1e3, "< 0.2 s", signalled < 0.2);
    // Growth is judged against the memory before the resize: from 40 MB, the huge window must stay
    // under 340 MB and the return to the first size under 90 MB.
    const ResizeMemory memory = memoryAcrossResize(32767, 32767);
    row("memory at the menu", memory.first, "MB", 1e-6);
    row("  in a window of 32767x32767", memory.grown, "MB", 1e-6, "< +300 MB", memory.grown < memory.first + 300e6);
    row("  in the first size again", memory.shrunk, "MB", 1e-6, "< +50 MB", memory.shrunk < memory.first + 50e6);
    const double holdUp = longestHoldUpWithToggles(200, kIdleSeconds);
    row("longest hold-up, 200 F11 presses", holdUp, "s", 1, "< 0.2 s", holdUp < 0.2);
}

void startUpFigures() {
    const double bareStart = startUpSeconds("bare");
    // The program's plain start is judged against the bare one; the start with the dummy sound
    // driver is only shown.
    const double programStart = startUpSeconds("program");
    compared("start to first frame", programStart, bareStart, "ms", 1e3, "< 1.2x", programStart < 1.2 * bareStart);
    // What the sound device's start adds, where there is none to find.
    compared("  the same without a sound device", startUpSeconds("program", {"SDL_AUDIODRIVER=dummy"}), bareStart, "ms",
             1e3);
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before anything is printed, so a run in this mode gives no headings or figures of
    // its own.
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return runUntilFirstFrame(argv[2]);
    try {
        std::printf("machine: %ld cores, %s\n\n", sysconf(_SC_NPROCESSORS_ONLN), processorModel().c_str());
        heading();
        // Captured once and shared, so the conversion and present figures are about the same
        // pictures.
        const SampleScreens screens = captureSampleScreens();
        headlessFigures(screens);
        overviewFigures();
        codeCheckFigures();
        // The figures above need no window and stand by themselves, so a missing display ends the
        // run with status 0.
        if (std::getenv("DISPLAY") == nullptr) {
            std::printf("\nno DISPLAY: the window figures need an X server (xvfb-run -a %s)\n", argv[0]);
            return 0;
        }
        presentFigures(screens);
        idleFigures();
        keyFigures();
        loadFigures();
        startUpFigures();
    } catch (const std::exception& error) {
        // Status 1 means that measuring failed. A missed target is only printed and still ends
        // with 0.
        std::fprintf(stderr, "schroefmaat-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
