#!/usr/bin/env bash
# run-fuzzers.sh [SECONDS]: builds the libFuzzer programs with clang into build-fuzz and runs each
# for SECONDS (default 60), starting from the seeds in fuzz/seeds and the found inputs in
# fuzz/regressions. Inputs the fuzzers add are kept in build-fuzz/corpus for the next run. An
# input that fails is copied to fuzz/regressions/<target>/, to be committed with its mend, and
# the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz
targets=(schedule_reader dates daywheel sheet_package xls_workbook)

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTIDEMARK_FUZZ=ON -DTIDEMARK_BUILD_TESTS=OFF -DTIDEMARK_BUILD_BENCHMARKS=OFF -DTIDEMARK_BUILD_GUI=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

failed=()
for name in "${targets[@]}"; do
  corpus=$build/corpus/$name
  artifacts=$build/artifacts/$name
  log=$build/logs/$name.log
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  inputs=("$corpus" "$root/fuzz/seeds/$name")
  [[ -d $root/fuzz/regressions/$name ]] && inputs+=("$root/fuzz/regressions/$name")
  [[ $name == schedule_reader ]] && inputs+=("$root/tests/fixtures/schedule")
  echo "== fuzz_$name for ${seconds} s (log: $log)"
  if "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/" -print_final_stats=1 "${inputs[@]}" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$log" || true
  else
    tail -n 40 "$log"
    mkdir -p "$root/fuzz/regressions/$name"
    cp "$artifacts"/* "$root/fuzz/regressions/$name/" 2>/dev/null || true
    failed+=("$name")
  fi
done

if ((${#failed[@]})); then
  echo "Fuzzers that found a failing input: ${failed[*]} (inputs copied to fuzz/regressions/)"
  exit 1
fi
