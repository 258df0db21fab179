#!/usr/bin/env bash
# Shots of the main menu, a game with a long line, the result screen, the store, the wheel
# and the road in windows of 9:16, 9:19.5, 9:20 and 3:4, in English and Arabic, side by side
# in one folder: scripts/demo/aspect_ratios.sh [OUT_DIR]
# Needs no display: SDL's offscreen video driver gives the window (dummy where it is missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-/tmp/dominoes-aspect-ratios}
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# SHAPES and LANGS pick some of them: SHAPES="9x20:1080x2400" LANGS="ar:JO".
for shape in ${SHAPES:-9x16:540x960 9x19.5:540x1170 9x20:1080x2400 3x4:768x1024}; do
  name=${shape%%:*}
  size=${shape#*:}
  for lang in ${LANGS:-en:FR ar:JO}; do
    dir="$out/$name-${lang%%:*}"
    mkdir -p "$dir"
    data=$(mktemp -d)
    build/bin/dominoes --debug-keys --seed 6 --country "${lang#*:}" --data-dir "$data" --window-size "$size" \
      --script scripts/demo/aspect_ratios.txt --screenshots "$dir" >"$dir/run.log" 2>&1 || echo "$name ${lang%%:*}: the run failed (see $dir/run.log)"
    rm -rf "$data"
    echo "$name ($size, ${lang%%:*}): $(ls "$dir"/*.png 2>/dev/null | wc -l) shots in $dir"
  done
done
