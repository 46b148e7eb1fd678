#!/usr/bin/env bash
# with-window-manager.sh PROGRAM [ARGS...]: runs PROGRAM on a virtual display of its own (1280 x 1024)
# whose windows openbox manages, as on a desktop: frames drawn, places and sizes the manager's.
# Exit code 77 (skipped) without openbox or xvfb-run.
set -euo pipefail
command -v openbox >/dev/null && command -v xvfb-run >/dev/null || exit 77
ready=$(mktemp -d)
trap 'rm -rf "$ready"' EXIT
export READY="$ready/started" QT_QPA_PLATFORM=xcb
# Openbox runs the startup command once it manages the display; the program waits for that.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox --sm-disable --startup "touch $READY" &
  manager=$!
  for _ in $(seq 200); do [ -e "$READY" ] && break; sleep 0.05; done
  [ -e "$READY" ] || { echo "openbox did not start" >&2; kill $manager; exit 1; }
  status=0
  "$@" || status=$?
  kill $manager
  exit $status' bash "$@"
