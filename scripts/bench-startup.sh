#!/usr/bin/env bash
# Start-up benchmark: the app on a seeded store (20 habits with 1,000 and with 10,000 diary
# entries each) against a bare Qt Quick Controls window, all in one run under one virtual X
# server (software OpenGL). Prints per case the median time from exec to the first frame
# swapped, the median resident memory 10 s after start, the frames drawn per second once the
# window settled, and the ratios to the bare window.
#
#   scripts/bench-startup.sh [build dir]      (default: build)
#   RUNS=15 RSS_RUNS=3 HABITS=20 scripts/bench-startup.sh build-perf
# APP=<path> measures another build of the app (with SEEDER=<path> of the same build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
# Fifteen interleaved runs: a shared machine's speed drifts by several per cent within a
# minute, and fewer runs let that drift move the medians' ratio.
runs=${RUNS:-15}
rss_runs=${RSS_RUNS:-3}
habits=${HABITS:-20}
settle=${SETTLE_SECONDS:-10}

if [ -z "${BENCH_STARTUP_INNER:-}" ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$build" --target brevant bench_bare_window bench_seed_store
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for entries in 1000 10000; do
    mkdir -p "$work/seed-$entries"
    "${SEEDER:-$build/bench/bench_seed_store}" "$work/seed-$entries/data" "$work/seed-$entries/config" \
      "$habits" "$entries"
  done
  # One X server for every case, so they share its state and the ratios hold.
  BENCH_STARTUP_INNER="$work" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" "$build"
  exit
fi

work=$BENCH_STARTUP_INNER
app=${APP:-$build/src/app/brevant}
bare=$build/bench/barewindow/bench_bare_window
cases=(bare app-1000 app-10000)

now_us() { date +%s%6N; }

# Runs one case in a fresh copy of its seeded directories (the app writes to them).
prepare() {
  local name=$1 run=$work/run
  rm -rf "$run"
  mkdir -p "$run/runtime"
  chmod 700 "$run/runtime"
  case $name in
    app-*) cp -a "$work/seed-${name#app-}/." "$run/" ;;
    *) mkdir -p "$run/data" "$run/config" ;;
  esac
}

command_of() {
  case $1 in
    bare) echo "$bare" ;;
    *) echo "$app" ;;
  esac
}

run_env() {
  exec env XDG_DATA_HOME="$work/run/data" XDG_CONFIG_HOME="$work/run/config" \
    XDG_RUNTIME_DIR="$work/run/runtime" QT_QUICK_CONTROLS_STYLE=Material "$@"
}

# Milliseconds from exec to the first frame swapped, as the program reports it.
first_frame_ms() {
  local name=$1 start out
  prepare "$name"
  start=$(now_us)
  out=$(run_env "$(command_of "$name")" --exit-after-first-frame 2>/dev/null) || true
  local swapped
  swapped=$(sed -n 's/^first-frame \([0-9]*\)$/\1/p' <<<"$out" | head -n1)
  [ -n "$swapped" ] || { echo "no first frame from $name" >&2; exit 1; }
  awk -v a="$start" -v b="$swapped" 'BEGIN { printf "%.1f", (b - a) / 1000 }'
}

# Resident memory (MB) after the settle time, and the frames per second drawn from the third
# second to the last whole second before it (the start-up over, the window settled), counted
# from the scene graph's own per-frame log.
settled_rss_and_fps() {
  local name=$1 pid log=$work/frames.log
  prepare "$name"
  run_env QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true" \
    QT_MESSAGE_PATTERN="%{time process} %{message}" \
    "$(command_of "$name")" >/dev/null 2>"$log" &
  pid=$!
  sleep "$settle"
  local rss
  rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  local fps
  fps=$(awk -v from=3 -v to="$((settle - 1))" \
        '/[Ff]rame rendered/ { t = $1 + 0; if (t >= from && t < to) n++ }
         END { printf "%.2f", n / (to - from) }' "$log")
  echo "$rss $fps"
}

median() { sort -g | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); if (NR % 2) print v[m]; else printf "%.1f\n", (v[m] + v[m + 1]) / 2 }'; }

declare -A frames rss fps
for ((i = 1; i <= runs; i++)); do
  # Interleaved, so a slow moment of the machine hits every case alike.
  for name in "${cases[@]}"; do
    frames[$name]+="$(first_frame_ms "$name") "
  done
done
for ((i = 1; i <= rss_runs; i++)); do
  for name in "${cases[@]}"; do
    read -r r f < <(settled_rss_and_fps "$name")
    rss[$name]+="$r "
    fps[$name]+="$f "
  done
done

printf '%-10s %16s %14s %12s   %s\n' case "first frame ms" "RSS MB (${settle}s)" "frames/s" "all first frames"
declare -A med_frame med_rss
for name in "${cases[@]}"; do
  med_frame[$name]=$(tr ' ' '\n' <<<"${frames[$name]}" | grep . | median)
  med_rss[$name]=$(tr ' ' '\n' <<<"${rss[$name]}" | grep . | median)
  med_fps=$(tr ' ' '\n' <<<"${fps[$name]}" | grep . | median)
  printf '%-10s %16s %14s %12s   %s\n' "$name" "${med_frame[$name]}" "${med_rss[$name]}" "$med_fps" "${frames[$name]}"
done
echo
for name in app-1000 app-10000; do
  awk -v n="$name" -v f="${med_frame[$name]}" -v b="${med_frame[bare]}" \
    -v r="${med_rss[$name]}" -v rb="${med_rss[bare]}" \
    'BEGIN { printf "%-10s first frame %.2f x bare window, RSS bare + %.1f MB\n", n, f / b, r - rb }'
done
