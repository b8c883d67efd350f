// The real window while another program holds the results file's lock (a spreadsheet that
// has it open): the wait passes in the window's own idle, so a signal to end is answered at
// the next wake-up, not after the wait. Counts wake-ups, never times.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>

#include "display/backend/sdl/sdl_backend.h"
#include "results/results_csv.h"
#include "results/results_file.h"
#include "tests/lock_holder.h"
#include "tests/scratch_folder.h"

TEST(ResultsLockInTheWindow, SigtermDuringTheWaitEndsItAtTheNextWakeUp) {
    ScratchFolder folder("schroefmaat-window-lock");
    const std::string file = (folder.path() / "resultaten.csv").string();
    std::ofstream(file, std::ios::binary) << ResultsHeader();
    LockHolder spreadsheet(file);
    ASSERT_TRUE(spreadsheet.held());

    SdlBackend window;
    const LockWait inTheWindow = LockWaitOn(window);
    int wakeUps = 0;
    int afterSignal = -1;
    // A wait far longer than any test, so only the signal can end it.
    const LockWait waitingLong{3600, inTheWindow.clock, [&](double seconds) {
                                   if (++wakeUps == 3) {
                                       // On this thread, so SDL's handler has run before the wait.
                                       ::raise(SIGTERM);
                                       afterSignal = 0;
                                   } else if (afterSignal >= 0) {
                                       ++afterSignal;
                                   }
                                   inTheWindow.idle(seconds);
                               }};
    EXPECT_THROW(AppendToResultsFile(file, ResultsHeader(), "regel\r\n", waitingLong), ProgramExit);
    EXPECT_EQ(afterSignal, 0) << "idles begun after the signal";
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ResultsHeader());
    EXPECT_TRUE(spreadsheet.endedWell());
}
