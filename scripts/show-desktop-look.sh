#!/usr/bin/env bash
# Shows on a real desktop what ctest can only show with stand-ins: the app and the widget
# turning light or dark as the desktop's style changes (GNOME's setting, which the Settings
# portal reports), and the window coming back at the size and place it was closed at.
# Run it from a desktop session with a built tree (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
app="$PWD/build/src/app/brevant"
widget="$PWD/build/src/widget/brevant-widget"
[ -x "$app" ] || { echo "error: build first (scripts/build.sh)" >&2; exit 1; }

portal() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.ReadOne org.freedesktop.appearance color-scheme \
    2>/dev/null || echo "(no portal answers)"
}

echo "The portal says: $(portal)   (1 dark, 2 light, 0 no preference)"
"$app" & app_pid=$!
"$widget" --widget-id 00000000-0000-4000-8000-000000000001 & widget_pid=$!
trap 'kill "$app_pid" "$widget_pid" 2>/dev/null || true' EXIT
sleep 3

if command -v gsettings >/dev/null && gsettings get org.gnome.desktop.interface color-scheme >/dev/null 2>&1; then
  before="$(gsettings get org.gnome.desktop.interface color-scheme)"
  for scheme in prefer-dark prefer-light default; do
    gsettings set org.gnome.desktop.interface color-scheme "$scheme"
    echo "Desktop style: $scheme; the portal says $(portal). Both windows follow without a restart."
    sleep 4
  done
  gsettings set org.gnome.desktop.interface color-scheme "$before"
else
  echo "Switch the desktop between its light and dark style now (KDE: Colours; others: their"
  echo "appearance settings); both windows follow without a restart. Return goes on."
  read -r _
fi

echo "Now resize and move the app's window (or maximise it), then close it. Return goes on."
read -r _
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
echo "Started again: it opens as it was closed (on Wayland: its size and state; the place is"
echo "the compositor's). Close it to end; the standard preferences hold:"
grep -E '^window' "${XDG_CONFIG_HOME:-$HOME/.config}/brevant/preferences.ini" 2>/dev/null || true
"$app"
