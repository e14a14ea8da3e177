#!/usr/bin/env bash
# Kills the app's saving loop with SIGKILL 1,000 times (or as often as the first argument
# says) at random moments and checks after every kill that the store is whole and holds every
# save that was reported, that the preference files and notifications.json parse, and that
# the app opens on what is left. BREVANT_KILL_SEED repeats a run. Prints the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tst_killsurvival
BREVANT_KILLS="${1:-1000}" QT_QPA_PLATFORM=offscreen build/tests/tst_killsurvival
