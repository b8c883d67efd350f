#pragma once

// How often a program that waits for input wakes up: once nothing has changed for
// kPollsBeforeQuiet polls, an empty poll sleeps kQuietPollIdle, or only until blinking text
// changes phase. Input wakes the backend at once anyway. The web page's tests bound its
// wake-ups by the same figures.
inline constexpr int kPollsBeforeQuiet = 20;
inline constexpr double kQuietPollIdle = 0.25;
inline constexpr double kBlinkHalfPeriod = 1.0 / (2 * 1.9);
