#pragma once

// The program in its own SDL window under a hostile pupil's hands. Each opens a window of
// its own and runs the program in it.

// The share of one core the program uses on lesson 2's first drum page, where the arrow
// sweeps and a key is read only between two sweeps, over this many seconds after this many
// letter keys were typed at once (0: the same page left alone).
double sweepCpuShare(int keysTyped, double seconds);

// The same while a letter key is held down all the time (30 repeats a second).
double sweepCpuShareKeyHeld(double seconds);

// How long the program takes to end after SIGTERM, sent during that sweep with 30 keys
// typed ahead.
double secondsToEndOnSignal();

// The longest the program is held up inside its window over this many seconds at the
// menu, while this many F11 presses arrive, one every two milliseconds.
double longestHoldUpWithToggles(int toggles, double seconds);

// The program's resident memory at the menu, in bytes: in its first window, in a window
// grown to this size, and in the first size again.
struct ResizeMemory {
    double first = 0;
    double grown = 0;
    double shrunk = 0;
};
ResizeMemory memoryAcrossResize(int width, int height);
