#!/usr/bin/env bash
# Pictures Brevant's menu entry as a desktop's launcher shows it: installs the build into
# build/launcher-prefix, opens rofi's application launcher (installed here if missing; only
# this picture needs it) on a virtual X server with that prefix among XDG_DATA_DIRS, filtered
# to "brev", and saves the whole screen to build/launcher/rofi-drun.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || bash scripts/build.sh
cmake --build build --target brevant brevant-widget brevant_app_icons
prefix=$PWD/build/launcher-prefix
out=$PWD/build/launcher
rm -rf "$prefix"
cmake --install build --prefix "$prefix" >/dev/null
mkdir -p "$out"

missing=()
for tool in rofi:rofi import:imagemagick xvfb-run:xvfb; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cat > "$home/shot.sh" <<'SHOT'
#!/usr/bin/env bash
set -u
rofi -show drun -show-icons -icon-theme hicolor -filter brev -theme-str \
  'window { width: 600px; } listview { lines: 4; } element-icon { size: 48px; }' &
rofi=$!
sleep 3
import -window root "$1"
kill "$rofi"
wait "$rofi" 2>/dev/null
exit 0
SHOT
chmod +x "$home/shot.sh"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
  XDG_DATA_HOME="$home/data" XDG_DATA_DIRS="$prefix/share:/usr/share" LANG=C.UTF-8 \
  xvfb-run -a -s "-screen 0 800x500x24 -nolisten tcp" "$home/shot.sh" "$out/rofi-drun.png"
echo "$out/rofi-drun.png"
