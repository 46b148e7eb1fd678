#!/usr/bin/env bash
# check-generated-sites.sh TIDEMARK SCHEDULE.csv LOCALE... [-- generate options...]: generates the
# html5 site of SCHEDULE in each locale into its own fresh folder with TIDEMARK and checks them all
# in one browser start (check-site.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tidemark=$1
schedule=$2
shift 2
locales=()
while (($#)) && [ "$1" != "--" ]; do
  locales+=("$1")
  shift
done
(($#)) && shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
sites=()
for locale in "${locales[@]}"; do
  "$tidemark" generate "$schedule" --output "$root/$locale" --format html5 --locale "$locale" --quiet "$@"
  sites+=("$root/$locale")
done
node "$here/check-site.mjs" "${sites[@]}"
