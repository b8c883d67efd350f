// The real window while another program holds the results file's lock (a spreadsheet that
// has it open): the wait passes in the window's own idle, so a signal to end is answered at
// the next wake-up, not after the wait. Counts wake-ups, never times.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/results_csv.h"
#include "app/results_file.h"
#include "display/backend/sdl/sdl_backend.h"
#include "tests/scratch_folder.h"

TEST(ResultsLockInTheWindow, SigtermDuringTheWaitEndsItAtTheNextWakeUp) {
    ScratchFolder folder("schroefmaat-window-lock");
    const std::string file = (folder.path() / "resultaten.csv").string();
    std::ofstream(file, std::ios::binary) << ResultsHeader();
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(file.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        char byte = 'x';
        if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0 || ::write(held[1], &byte, 1) != 1) ::_exit(1);
        ::close(release[1]);
        ::_exit(::read(release[0], &byte, 1) == 0 ? 0 : 1);
    }
    ::close(release[0]);
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);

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
    ::close(release[1]);
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
