#!/usr/bin/env bash
# Runs the libFuzzer targets for 10 minutes each (BREVANT_FUZZ_SECONDS to change it), all
# of them or those named (money color habitlink preferences notifications store), and
# prints the executions. New inputs go to build/fuzz/corpus-found/<target>; a failing input
# is left as build/fuzz/crash-<target>-* and the script stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target brevant_fuzzers
seconds="${BREVANT_FUZZ_SECONDS:-600}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(money color habitlink preferences notifications store)
total=0
for target in "${targets[@]}"; do
  found="build/fuzz/corpus-found/$target"
  log="build/fuzz/$target.log"
  mkdir -p "$found"
  if ! ASAN_OPTIONS=detect_leaks=0 "build/fuzz/fuzz_$target" -max_total_time="$seconds" \
      -print_final_stats=1 -artifact_prefix="build/fuzz/crash-$target-" \
      "$found" "tests/fuzz/corpus/$target" 2>"$log"; then
    tail -40 "$log"
    echo "fuzz_$target failed; the input is in build/fuzz/crash-$target-*" >&2
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  echo "fuzz_$target: $runs executions in ${seconds} s, no failure"
  total=$((total + runs))
done
echo "fuzz executions: $total"
