// Written by tools/make_window_icon.sh from packaging/schroefmaat.svg.
#pragma once
#include <cstdint>

// The program's icon at 32x32 for the window: one letter a pixel, '.' transparent.
inline constexpr std::uint32_t kWindowIconPalette[] = {0x272D36, 0x555656, 0x9C9C9C, 0xDBDBDB, 0xBEBEC0, 0x223348, 0x3C5E8E, 0x334A6B, 0x7C7F83};  // a, b, ...
// A letter's distance from 'a' is its palette index: the 'a' at column 24 of row 3 gives 0x272D36,
// and 'i', index 8, is the last colour there is. The drawing loop checks neither letters nor
// lengths, so a letter past 'i' would read beyond the palette. Each row needs its full 32
// characters, and a row left out of the list would be a null pointer. '.' is tested before the
// palette is consulted.
inline constexpr const char* kWindowIconRows[32] = {
    "................................",
    "................................",
    "................................",
    "........................a..aa...",
    "......................bcdbabba..",
    ".....................beceeabbba.",
    "....................bccdbdbbbba.",
    "....................cdceecdaba..",
    "....................cddbdccea...",
    "...................bbedecdbec...",
    ".................becebddceebca..",
    ".............ffabdccbccddbeb....",
    "............fggfdbbcddacdcb.....",
    "..........ahggggbbddeb..b.......",
    "..........hggggghcdca...........",
    "..........fggggggfb.............",
    ".........bbhggggggf.............",
    "........bedbgggggha.............",
    ".......bddddfgggfha.............",
    ".......cdddbahhfggf.............",
    "....bb.bdeb..ahgggf.............",
    "..acddb.ab....ggggf.............",
    "..hiddc......fgggga.............",
    ".hgheca.....ahgggh..............",
    ".fgghhhf...fhggggf..............",
    "..hggggghhhgggggh...............",
    "..ahgggggggggggha...............",
    "...ahgggggggggha................",
    ".....fhggggghf..................",
    ".......afffa....................",
    "................................",
    "................................",
};
