#!/usr/bin/env bash
# Writes display/backend/sdl/window_icon_pixels.h anew from packaging/schroefmaat.svg: the
# icon at 32x32 as one letter a pixel, for the window (SDL takes no SVG). Needs rsvg-convert
# (librsvg2-bin) and ImageMagick. Run it after changing the icon.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 32 -h 32 packaging/schroefmaat.svg -o "$work/icon.png"
# Whole pixels only: opaque or transparent, at most 16 colours.
convert "$work/icon.png" -channel A -threshold 50% +channel +dither -colors 16 -depth 8 txt:- |
  awk -F'[ #]+' 'NR > 1 {
      split($1, at, "[,:]"); colour = toupper(substr($3, 1, 6)); alpha = substr($3, 7, 2)
      if (alpha == "00") { row[at[2]] = row[at[2]] "."; next }
      if (!(colour in letter)) { letter[colour] = sprintf("%c", 97 + count); order[count++] = colour }
      row[at[2]] = row[at[2]] letter[colour]
    }
    END {
      print "// Written by tools/make_window_icon.sh from packaging/schroefmaat.svg."
      print "#pragma once"
      print "#include <cstdint>"
      print ""
      print "// The program'"'"'s icon at 32x32 for the window: one letter a pixel, \x27.\x27 transparent."
      printf "inline constexpr std::uint32_t kWindowIconPalette[] = {"
      for (i = 0; i < count; ++i) printf "%s0x%s", (i ? ", " : ""), order[i]
      print "};  // a, b, ..."
      print "inline constexpr const char* kWindowIconRows[32] = {"
      for (y = 0; y < 32; ++y) printf "    \"%s\",\n", row[y]
      print "};"
    }' >display/backend/sdl/window_icon_pixels.h
