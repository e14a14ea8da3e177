#!/usr/bin/env bash
# Renders the kit gallery in light and dark to build/screenshots/*.png (under a virtual X
# server, so Material draws its shadows).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
xvfb-run -a -s "-screen 0 1280x900x24" build/tests/screenshots/brevant_screenshots build/screenshots
ls build/screenshots
