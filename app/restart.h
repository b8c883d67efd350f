#pragma once

// Thrown by a lesson's last step: the program loop discards the lesson objects and starts
// over from the start-up check, so no lesson state survives.
struct Restart {};

// Ends the program with this exit status (a lesson that cannot go on, for instance).
struct ProgramExit {
    int status;
};
