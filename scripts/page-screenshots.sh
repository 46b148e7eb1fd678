#!/usr/bin/env bash
# page-screenshots.sh [BUILD_DIR] [OUT_DIR]: generates the sample schedule's html5 site and saves
# one day page as a visitor sees it at phone width (390 px) and desktop width (1280 px), in
# Debian's chromium, as OUT_DIR/html5-phone.png and OUT_DIR/html5-desktop.png (default
# docs/screenshots, the images the README shows).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/docs/screenshots}
tidemark="$build/bin/tidemark"
if [ ! -x "$tidemark" ]; then
  cmake --build "$build" --target tidemark VellWebObjects -j 2
fi
if [ ! -d "$root/node_modules/playwright-core" ]; then
  (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
"$tidemark" generate "$root/examples/sample-schedule.csv" --output "$site" --format html5 --quiet
mkdir -p "$out"
node "$root/scripts/page-screenshots.mjs" "$site/20240406.htm" "$out"
