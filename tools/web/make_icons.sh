#!/usr/bin/env bash
# Renders the page's home-screen icons from icon.svg with the system Chromium, into
# src/app/web/icons/ (committed, so a build needs no browser): tools/web/make_icons.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
out=src/app/web/icons
mkdir -p "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
for size in 192 512; do
  page=$profile/icon.html
  printf '<html><body style="margin:0"><img src="file://%s" width="%s" height="%s"></body></html>' \
    "$PWD/tools/web/icon.svg" "$size" "$size" >"$page"
  chromium --headless=new "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --hide-scrollbars --user-data-dir="$profile/user" \
    --window-size="$size,$size" --screenshot="$PWD/$out/icon-$size.png" "file://$page" 2>/dev/null
done
ls -l "$out"
