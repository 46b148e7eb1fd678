#!/usr/bin/env bash
# page-screenshots.sh [BUILD_DIR] [OUT_DIR]: generates the sample schedule's html5 site and saves,
# as a visitor sees them in Debian's chromium, one day page at phone width (390 px) and desktop
# width (1280 px), whole, and the first screen of the start page at phone width, as OUT_DIR/html5-phone.png,
# html5-desktop.png and start-phone.png (default docs/screenshots, the images the README shows).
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
"$tidemark" generate "$root/examples/sample-schedule.csv" --output "$site/days" --format html5 --quiet
# The start page lists the events to come: the sample moved into next year, with its feed.
next_year=$(( $(date +%Y) + 1 ))
sed "s#/2024,#/$next_year,#" "$root/examples/sample-schedule.csv" > "$site/coming.csv"
"$tidemark" generate "$site/coming.csv" --output "$site/start" --format html5 --title "Harbour Sailing Club" \
  --ics --site-url https://example.org/harbour/ --quiet
mkdir -p "$out"
node "$root/scripts/page-screenshots.mjs" "$out" "$site/days/20240406.htm=html5-phone.png@390x844:full" \
  "$site/days/20240406.htm=html5-desktop.png@1280x800:full" "$site/start/index.html=start-phone.png@390x844"
