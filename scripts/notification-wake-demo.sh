#!/usr/bin/env bash
# Shows on a real desktop session what ctest cannot: the user's own systemd manager taking
# the goal notifications' wake-up, the notification it brings while the app is closed, and a
# click on it starting the app. A throw-away container (its own XDG_DATA_HOME) holds one goal
# notification due in 70 seconds whose habit does not exist, so the click opens the list; the
# user's own habits are not touched. What it installs is named after that container and is
# removed at the end.
#
#   scripts/notification-wake-demo.sh [build dir]      (default: build)
#
# To see it survive a logout or a reboot, log out (or restart) before the 70 seconds are over
# and log in again: the persistent timer fires at login. Run the script's last step by hand
# afterwards (it prints the command).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app=$(realpath "$build/src/app/brevant")
[ -x "$app" ] || { echo "build the app first: cmake --build $build --target brevant"; exit 1; }

data=$(mktemp -d)
export XDG_DATA_HOME=$data
container=$data/group.app.brevant
mkdir -m 700 -p "$container"
config=${XDG_CONFIG_HOME:-$HOME/.config}
due=$((($(date +%s) + 70) * 1000))
habit=$(cat /proc/sys/kernel/random/uuid)
write_pending() {
  printf '{"authorization":"authorized","pending":[%s],"wakeUnit":""}' "$1" >"$container/notifications.json"
}
write_pending "{\"identifier\":\"DEMO\",\"title\":\"Demo goal reached!\",\"body\":\"Click to open Brevant.\",\"category\":\"Goals\",\"badge\":0,\"sound\":true,\"fireDate\":$due,\"link\":\"brevant://habit/$habit\"}"

echo "== A delivery run with nothing due yet sets the wake-up and ends"
"$app" --deliver-notifications
installed=$(sed -n 's/.*"wakeUnit":"\([^"]*\)".*/\1/p' "$container/notifications.json")
echo "installed: ${installed:-nothing}"
case "$installed" in
  *.timer)
    systemctl --user cat "$installed" "${installed%.timer}@.service"
    systemctl --user list-timers "$installed" --all
    ;;
  *.desktop)
    echo "No systemd user manager: the delivery runs at the next login from"
    cat "$config/autostart/$installed"
    ;;
esac

cleanup="XDG_DATA_HOME=$data sh -c 'printf %s '\''{\"authorization\":\"authorized\",\"pending\":[]}'\'' > $container/notifications.json && $app --deliver-notifications' && rm -rf $data"
echo
echo "== In about 70 seconds a notification appears (the app stays closed). Click it: Brevant"
echo "   starts and opens on its list, as the demo's habit does not exist."
echo "   To try a logout or reboot instead, do it now; afterwards remove the demo with:"
echo "   $cleanup"
read -r -p "Press Return once you have clicked it (or to skip) ... " _

echo "== Nothing pending: the next run removes what it installed"
write_pending ""
"$app" --deliver-notifications
ls "$config/systemd/user/" 2>/dev/null | grep -F "${installed%.*}" && echo "FAIL: units left behind" || echo "units removed"
[ -e "$config/autostart/${installed%.*}.desktop" ] && echo "FAIL: autostart entry left behind" || echo "no autostart entry"
rm -rf "$data"
