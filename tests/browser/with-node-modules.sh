#!/usr/bin/env bash
# with-node-modules.sh COMMAND...: runs COMMAND when the repository's npm packages are installed
# (npm ci --ignore-scripts at the repository root); otherwise exit 77, which CTest reports as
# skipped. scripts/run-tests.sh installs them, so a full test run never skips.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -f "$root/node_modules/.package-lock.json" ]; then
  echo "node_modules is missing (run: npm ci --ignore-scripts in $root); browser check skipped"
  exit 77
fi
exec "$@"
