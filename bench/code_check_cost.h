#pragma once

// What one check of a typed code costs on one core, in seconds: the stretched hash the
// program makes now, and the older salted one as the bare yardstick.
struct CodeCheckCost {
    double stretched;
    double salted;
};

CodeCheckCost codeCheckSeconds();

// How many codes of five letters there are, all of which a guesser must try at worst.
inline constexpr double kFiveLetterCodes = 26.0 * 26 * 26 * 26 * 26;
