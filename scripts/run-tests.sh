#!/usr/bin/env bash
# Installs dependencies, builds Tidemark and runs every test: once in a normal build and once
# under AddressSanitizer + UndefinedBehaviorSanitizer; then runs each fuzzer for a minute.
# Window tests run on a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

export QTWEBENGINE_DISABLE_SANDBOX=1   # Chromium refuses its sandbox when run as root
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

run_ctest() {
  local dir=$1
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j 2 --timeout 600
}

echo "== normal build"
bash "$root/scripts/build.sh" "$root/build"
run_ctest "$root/build"

echo "== Debian packages: built, checked, installed, used and purged"
bash "$root/scripts/check-packages.sh" "$root/build"

echo "== sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
bash "$root/scripts/build.sh" "$root/build-asan" -DTIDEMARK_SANITIZE=ON -DTIDEMARK_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest "$root/build-asan"

echo "== fuzzers (60 s each)"
bash "$root/scripts/run-fuzzers.sh" 60
