#!/usr/bin/env bash
# Installs what is missing, builds, registers brevant:// links and starts the app.
# Without a display the window runs on a virtual X server shared over VNC on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
app="$PWD/build/src/app/brevant"

# Let the desktop hand brevant://habit/<id> links to the app.
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
sed "s|@BREVANT@|$app|" resources/brevant.desktop.in > "$apps/brevant.desktop"
update-desktop-database "$apps" >/dev/null 2>&1 || true
xdg-mime default brevant.desktop x-scheme-handler/brevant >/dev/null 2>&1 || true

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=":${BREVANT_DISPLAY:-77}"
  port="${BREVANT_VNC_PORT:-5900}"
  Xvfb "$display" -screen 0 1024x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb ${vnc:-} 2>/dev/null || true' EXIT
  sleep 1
  secret_dir="${XDG_CONFIG_HOME:-$HOME/.config}/brevant"
  mkdir -p "$secret_dir" && chmod 700 "$secret_dir"
  password="$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)"
  x11vnc -storepasswd "$password" "$secret_dir/vnc-passwd" >/dev/null 2>&1
  chmod 600 "$secret_dir/vnc-passwd"
  x11vnc -display "$display" -localhost -rfbport "$port" -rfbauth "$secret_dir/vnc-passwd" \
    -forever -quiet >/dev/null 2>&1 &
  vnc=$!
  echo "No display: Brevant runs on a virtual screen. Connect a VNC viewer to 127.0.0.1:$port"
  echo "with the one-time password: $password"
  DISPLAY="$display" "$app" "$@"
else
  exec "$app" "$@"
fi
