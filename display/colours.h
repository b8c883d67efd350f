#pragma once

// The sixteen text colours: foreground 0-15, background 0-7.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// Added to a foreground colour, the text blinks.
inline constexpr int kBlink = 16;

// The 640x200 mode's two colours.
inline constexpr int kHiResBlack = 0;
inline constexpr int kHiResWhite = 1;

// The colours of the 320x200 mode's palette 1; colour 0 is the background colour.
inline constexpr int kPaletteBackground = 0;
inline constexpr int kPaletteCyan = 1;
inline constexpr int kPaletteMagenta = 2;
inline constexpr int kPaletteWhite = 3;
