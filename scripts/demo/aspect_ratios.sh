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
  w=${size%x*}
  h=${size#*x}
  # How far the bottom edge lies below the reference area's, in reference units: a tall
  # window shows the canvas past it; a wider one fits the reference's height.
  down=$(awk -v w="$w" -v h="$h" 'BEGIN { d = (h * 1242 / w - 2208) / 2; if (d < 0) d = 0; printf "%.1f", d }')
  script=$(mktemp)
  awk -v d="$down" '!/^#/ { while (match($0, / B[0-9.]+/)) {
           $0 = substr($0, 1, RSTART) sprintf("%g", substr($0, RSTART + 2, RLENGTH - 2) + d) substr($0, RSTART + RLENGTH) } }
         { print }' scripts/demo/aspect_ratios.txt >"$script"
  for lang in ${LANGS:-en:FR ar:JO}; do
    dir="$out/$name-${lang%%:*}"
    mkdir -p "$dir"
    data=$(mktemp -d)
    build/bin/dominoes --debug-keys --seed 6 --country "${lang#*:}" --data-dir "$data" --window-size "$size" \
      --script "$script" --screenshots "$dir" >"$dir/run.log" 2>&1 || echo "$name ${lang%%:*}: the run failed (see $dir/run.log)"
    rm -rf "$data"
    echo "$name ($size, ${lang%%:*}): $(ls "$dir"/*.png 2>/dev/null | wc -l) shots in $dir"
  done
  rm -f "$script"
done
