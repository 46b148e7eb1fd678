#!/usr/bin/env bash
# Installs dependencies, builds Tidemark and generates the sample calendar into sample-site/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/bin/tidemark" ]; then
  mkdir -p "$root/sample-site"
  "$root/build/bin/tidemark" generate "$root/examples/sample-schedule.csv" --output "$root/sample-site"
  echo "Open $root/sample-site/default.htm in a browser to see the sample calendar."
fi
