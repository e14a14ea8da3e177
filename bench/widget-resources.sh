#!/usr/bin/env bash
# The widget program's cost on the desktop: resident memory once settled and CPU while it
# ticks, on a seeded store (20 habits, 1,000 diary entries each) under a virtual X server.
# Targets: under 60 MB resident, under 0.5 % of one core.
#
#   bench/widget-resources.sh [build dir]      (default: build)
#   SETTLE_SECONDS=10 MEASURE_SECONDS=30 bench/widget-resources.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
settle=${SETTLE_SECONDS:-10}
measure=${MEASURE_SECONDS:-30}

if [ -z "${BENCH_WIDGET_INNER:-}" ]; then
  cmake --build "$build" --target brevant-widget bench_seed_store
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build/bench/bench_seed_store" "$work/data" "$work/config" 20 1000
  BENCH_WIDGET_INNER="$work" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$build"
  exit
fi

work=$BENCH_WIDGET_INNER
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
"$build/src/widget/brevant-widget" --widget-id 5b0c3c1e-6d55-4a53-9d8e-0d2b7c6a9f10 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep "$settle"
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep "$measure"
used=$(( $(ticks) - start ))
rss_kb=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
awk -v rss="$rss_kb" -v used="$used" -v hz="$hz" -v secs="$measure" 'BEGIN {
  printf "widget resident memory: %.1f MB (target < 60)\n", rss / 1024
  printf "widget CPU while ticking: %.2f %% of a core (target < 0.5)\n", 100 * used / hz / secs
}'
