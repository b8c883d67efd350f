#pragma once

// The program in its own SDL window under a hostile pupil's hands. Each opens a window of
// its own and runs the program in it.

// How long the window's wait of this many seconds takes once this many letter keys were
// typed and one of them was read.
double waitWithKeysTypedAhead(int keysTyped, double seconds);

// What the program did on lesson 2's first drum page, where the arrow sweeps and a key is
// read only between two sweeps, from the moment it arrived there to its end.
struct SweepRun {
    double cpuShare = 0;  // of one core
    long waits = 0;       // waits that returned
    long earlyWakes = 0;  // of them, those that input ended before their time
    long keysGiven = 0;   // keys given to the window meanwhile
    bool onPageAtEnd = false;
};

// That page for this many seconds after this many letter keys were typed at once (0: the
// page left alone).
SweepRun sweepWithKeysTyped(int keysTyped, double seconds);

// The same while a letter key is held down all the time (30 repeats a second).
SweepRun sweepWithKeyHeld(double seconds);

// How long the program takes to end after SIGTERM, sent from another thread during that
// sweep with 30 keys typed ahead.
double secondsToEndOnSignal();

// SIGTERM raised at the start of the program's third wait in that sweep, with 30 keys typed
// ahead; the run ends there at the latest after this many seconds.
struct SignalledSweep {
    int status = -1;
    long waitsAfterSignal = 0;  // waits that returned once the signal had come
    bool onPageAtEnd = false;
};
SignalledSweep signalDuringSweep(double seconds);

// The longest the program is held up inside its window over this many seconds at the
// menu, while this many F11 presses arrive, one every two milliseconds.
double longestHoldUpWithToggles(int toggles, double seconds);

// This many F11 presses arriving at the menu all at once, and what the window did in the
// second after them.
struct ToggleBurst {
    int windowedSizes = 0;  // size changes to a size other than the full screen's
    bool fullScreen = true;
};
ToggleBurst f11Burst(int presses);

// The program's resident memory at the menu, in bytes: in its first window, in a window
// grown to this size, and in the first size again. Each figure is read once the window
// system has reported the size and the program has had time to draw.
struct ResizeMemory {
    double first = 0;
    double grown = 0;
    double shrunk = 0;
};
ResizeMemory memoryAcrossResize(int width, int height);
