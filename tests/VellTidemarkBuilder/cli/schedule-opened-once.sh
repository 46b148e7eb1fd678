#!/usr/bin/env bash
# schedule-opened-once.sh TIDEMARK SCHEDULE: a generation run with every output (pages, style sheet,
# feed) opens the schedule file exactly once, whichever process of the run opens it.
set -euo pipefail
tidemark=$1
schedule=$(realpath "$2")
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
# LeakSanitizer cannot work under ptrace; the sanitizer build's leak checks run everywhere else.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$schedule" "$work/schedule.csv"
for format in classic html5; do
  strace -f -qq -e trace=open,openat,openat2 -o "$work/trace" \
    "$tidemark" generate "$work/schedule.csv" --output "$work/site-$format" --format "$format" --ics --quiet >/dev/null
  opened=$(grep -c "\"$work/schedule.csv\"" "$work/trace" || true)
  if [ "$opened" != 1 ]; then
    echo "$format: the schedule was opened $opened times:"
    grep "schedule.csv" "$work/trace"
    exit 1
  fi
done
echo "the schedule was opened once per run"
