#!/usr/bin/env bash
# Generates the sample site into a fresh folder and checks that every link of it resolves.
# Usage: check-links.sh TIDEMARK SCHEDULE.csv. Exit 77 (skipped) when linkchecker is missing.
set -euo pipefail
tidemark=$1
schedule=$2
if ! command -v linkchecker >/dev/null; then
  echo "linkchecker is not installed (scripts/install-deps.sh installs it); link check skipped"
  exit 77
fi
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
"$tidemark" generate "$schedule" --output "$site" --quiet
# Run as root, linkchecker drops to user nobody, who must be able to read the site.
chmod -R a+rX "$site"
linkchecker --no-status "$site/default.htm"
