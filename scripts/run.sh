#!/usr/bin/env bash
# Installs what is missing, builds, registers brevant:// links and starts the app
# (`--widget`: a new desktop widget instead).
# Without a display the window runs on a virtual X server shared over VNC on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
app="$PWD/build/src/app/brevant"
widget="$PWD/build/src/widget/brevant-widget"

# Let the desktop hand brevant://habit/<id> links to the app.
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
sed "s|@BREVANT@|$app|" resources/brevant.desktop.in > "$apps/brevant.desktop"
sed "s|@BREVANT_WIDGET@|$widget|" resources/brevant-widget.desktop.in > "$apps/brevant-widget.desktop"
update-desktop-database "$apps" >/dev/null 2>&1 || true
xdg-mime default brevant.desktop x-scheme-handler/brevant >/dev/null 2>&1 || true

if [ "${1:-}" = "--widget" ]; then
  shift
  app="$widget"
fi

fail() {
  echo "error: $*" >&2
  exit 1
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  port="${BREVANT_VNC_PORT:-5900}"
  # Xvfb picks a free display itself and writes its number once it is ready, unless
  # BREVANT_DISPLAY names one.
  ready="$(mktemp)"
  if [ -n "${BREVANT_DISPLAY:-}" ]; then
    Xvfb ":${BREVANT_DISPLAY#:}" -screen 0 1024x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    echo "${BREVANT_DISPLAY#:}" > "$ready"
    sleep 1
  else
    Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
      [ -s "$ready" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
  fi
  trap 'kill $xvfb ${vnc:-} 2>/dev/null || true; rm -f "$ready"' EXIT
  kill -0 "$xvfb" 2>/dev/null && [ -s "$ready" ] ||
    fail "the virtual X server could not start${BREVANT_DISPLAY:+ on display :${BREVANT_DISPLAY#:} (is it taken?)}"
  display=":$(tr -dc '0-9' < "$ready")"
  secret_dir="${XDG_CONFIG_HOME:-$HOME/.config}/brevant"
  mkdir -p "$secret_dir" && chmod 700 "$secret_dir"
  password="$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)"
  x11vnc -storepasswd "$password" "$secret_dir/vnc-passwd" >/dev/null 2>&1
  chmod 600 "$secret_dir/vnc-passwd"
  x11vnc -display "$display" -localhost -rfbport "$port" -rfbauth "$secret_dir/vnc-passwd" \
    -forever -quiet >/dev/null 2>&1 &
  vnc=$!
  sleep 1
  kill -0 "$vnc" 2>/dev/null || fail "the VNC server could not start on 127.0.0.1:$port (set BREVANT_VNC_PORT)"
  echo "No display: Brevant runs on a virtual screen ($display). Connect a VNC viewer to 127.0.0.1:$port"
  echo "with the one-time password: $password"
  DISPLAY="$display" "$app" "$@"
else
  exec "$app" "$@"
fi
