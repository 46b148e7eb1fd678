#!/usr/bin/env bash
# check-generated-site.sh [--links-only] TIDEMARK SCHEDULE.csv [generate options...]: generates an
# html5 site from SCHEDULE into a fresh folder with TIDEMARK and checks it in the browser
# (check-site.mjs), or with --links-only only that every link of every page names a written file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=check-site.mjs
if [ "$1" = --links-only ]; then
  check=check-site-links.mjs
  shift
fi
tidemark=$1
schedule=$2
shift 2
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
# A run that stops at its limit reports it with status 3 and still publishes (--keep-going).
"$tidemark" generate "$schedule" --output "$site" --format html5 --quiet "$@" || [ $? -eq 3 ]
node "$here/$check" "$site"
