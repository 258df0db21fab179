#!/usr/bin/env bash
# Shots of the game screen, the result screen and the main menu in windows of 9:16, 9:19.5
# and 3:4, side by side in one folder: scripts/demo/aspect_ratios.sh [OUT_DIR]
# Needs no display: SDL's offscreen video driver gives the window (dummy where it is missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-/tmp/dominoes-aspect-ratios}
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
for shape in 9x16:540x960 9x19.5:540x1170 3x4:768x1024; do
  name=${shape%%:*}
  size=${shape#*:}
  data=$(mktemp -d)
  dir="$out/$name"
  mkdir -p "$dir"
  build/bin/dominoes --debug-keys --data-dir "$data" --window-size "$size" \
    --script scripts/demo/aspect_ratios.txt --screenshots "$dir" >"$dir/run.log" 2>&1
  rm -rf "$data"
  echo "$name ($size): $(ls "$dir"/*.png | wc -l) shots in $dir"
done
