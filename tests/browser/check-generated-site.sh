#!/usr/bin/env bash
# check-generated-site.sh TIDEMARK SCHEDULE.csv [generate options...]: generates an html5 site
# from SCHEDULE into a fresh folder with TIDEMARK and checks it in the browser (check-site.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tidemark=$1
schedule=$2
shift 2
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
"$tidemark" generate "$schedule" --output "$site" --format html5 --quiet "$@"
node "$here/check-site.mjs" "$site"
