#!/usr/bin/env bash
# screenshots.sh [BUILD_DIR] [OUT_DIR]: starts the desktop program's windows on a virtual display
# and saves a PNG of each (splash, main window with the sample schedule's preview, Properties,
# directory chooser, date dialog, progress window, About, schedule format, check of the sample
# schedule and of one with problems, Publishing with a refused style sheet, and the main window
# with the bar a bad save of the schedule brings) into OUT_DIR, for review by eye.
# The settings store and the temporary directory are throw-away folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/screenshots}
tool="$build/bin/VellTidemarkBuilderScreens"
if [ ! -x "$tool" ]; then
  cmake --build "$build" --target VellTidemarkBuilderScreens VellWebObjects -j 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
export HOME="$sandbox" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" TMPDIR="$sandbox"
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$out" "$root/examples/sample-schedule.csv" \
  "$root/tests/fixtures/schedule/several_problems.csv"
ls -1 "$out"/*.png
