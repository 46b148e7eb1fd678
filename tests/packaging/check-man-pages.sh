#!/usr/bin/env bash
# check-man-pages.sh MAN_DIR TIDEMARK VERSION PYPROJECT: the built manual pages render without a
# warning, have a NAME line that lexgrog reads, and tidemark(1) names every option of every
# command of `tidemark --help`; the Python module's version is the project's.
set -euo pipefail
man_dir=$1 tidemark=$2 version=$3 pyproject=$4
failed=0
for page in "$man_dir"/tidemark.1.gz "$man_dir"/VellTidemarkBuilder.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
  if [[ -n $warnings ]]; then
    echo "$page: warnings:"; echo "$warnings"; failed=1
  fi
  lexgrog "$page" >/dev/null || { echo "$page: lexgrog finds no NAME line"; failed=1; }
  grep -qF "Tidemark $version" < <(zcat "$page") || { echo "$page: not of version $version"; failed=1; }
done

# Every long option of the program and its commands, as --help lists them.
page_text=$(zcat "$man_dir/tidemark.1.gz")
options=$( { "$tidemark" --help; for c in generate watch preview check; do "$tidemark" "$c" --help; done; } |
  grep -oE '(^|[ ,\[])--[a-z][a-z0-9-]*' | sed 's/^[ ,[]//' | sort -u)
for option in $options; do
  grep -qF -- "${option//-/\\-}" <<<"$page_text" || { echo "tidemark(1) does not document $option"; failed=1; }
done
for c in generate watch preview check; do
  grep -qF ".B $c" <<<"$page_text" || { echo "tidemark(1) does not document the command $c"; failed=1; }
done

grep -qx "version = \"$version\"" "$pyproject" || { echo "$pyproject: version is not $version"; failed=1; }
((failed == 0)) && echo "manual pages: $(wc -w <<<"$options") options documented, no warnings"
exit $failed
