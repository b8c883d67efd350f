#!/usr/bin/env bash
# Writes the pictures in docs/ anew from the replay driver, at 4:3: names_screen.png (lesson
# 1's screen) and meetles_as.png (lesson 3's shaft with the marks of all ten measures, taken
# one measure at a time and laid over each other, numbered below in the order of the sizes in
# meetschr.ves). Needs ImageMagick and the DejaVu fonts.
# Usage: tools/make_docs_pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp docs/meetschr.ves "$work/"
cd "$work"
# Nothing from this machine's settings files.
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config"
replay() { "$build/schroefmaat-replay" >/dev/null; }

printf 'keys "1"\nshot names.png\nquit\n' | replay
convert names.png -filter point -resize 640x480! -strip "$root/docs/names_screen.png"

{
  printf 'keys "3" UP*5 SPACE UP*5 SPACE UP*5 SPACE\nshot mark1.png\n'
  for k in $(seq 2 10); do printf 'keys UP SPACE SPACE\nshot mark%d.png\n' "$k"; done
  printf 'quit\n'
} | replay
# The x of each measure's dimension line on the 640-pixel screen.
labels=()
k=1
for x in 50 100 160 210 280 350 380 450 520 580; do
  labels+=(-annotate "+$((x * 2 - 10 * ${#k}))+10" "$k")
  k=$((k + 1))
done
convert mark*.png -evaluate-sequence max -crop 640x100+0+0 +repage -filter point -resize 1280x480! \
  -background black -gravity north -extent 1280x540 -gravity northwest \
  -fill '#FFFF55' -font DejaVu-Sans-Mono-Bold -pointsize 32 \
  \( -size 1280x60 xc:black "${labels[@]}" \) -geometry +0+480 -composite -strip "$root/docs/meetles_as.png"
