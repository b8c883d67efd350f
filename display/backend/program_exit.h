#pragma once

// Ends the program with this exit status from wherever it is waiting: the one exception
// that unwinds through the lessons, caught only by the program loop.
struct ProgramExit {
    int status;
};
