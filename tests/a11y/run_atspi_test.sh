#!/usr/bin/env bash
# A screen-reader test: seeds a throw-away store (with the seeder's options, such as "locked"),
# then runs the AT-SPI driver under a virtual X server on a private session bus. Exits 77
# (skipped) only when the accessibility packages are missing (scripts/install-deps.sh
# installs them).
#
#   run_atspi_test.sh <brevant> <a11y_seed_store> <driver.py> [seed option]
set -uo pipefail
app=$1 seeder=$2 driver=$3 seed_option=${4:-}
python=/usr/bin/python3

skip() {
  echo "SKIP: $1 (run scripts/install-deps.sh)"
  exit 77
}
[ -x "$python" ] || skip "the system's python3 is missing"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || skip "the AT-SPI client (gir1.2-atspi-2.0, python3-gi) is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core) is missing"
for tool in xvfb-run dbus-run-session timeout; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/config" "$work/cache" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
"$seeder" "$work/data" "$work/config" ${seed_option:+"$seed_option"} || { echo "FAIL: seeding the store"; exit 1; }

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export GSETTINGS_BACKEND=memory LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Berlin
export LANGUAGE=en
# The drivers share a module: no compiled copies of it in the source tree.
export PYTHONDONTWRITEBYTECODE=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The whole run has a deadline (ATSPI_TEST_DEADLINE seconds, for drivers that walk longer);
# the driver ends the app and the accessibility bus it started, dbus-run-session its bus,
# xvfb-run its X server.
# xvfb-run now and then fails to remove its own temporary folder once the driver is done
# (exit code 5): the driver's own status, when it got to write one, is the result.
export ATSPI_DRIVER_STATUS=$work/driver-status
timeout --kill-after=5 "${ATSPI_TEST_DEADLINE:-60}" xvfb-run -a -s "-screen 0 1024x900x24 -nolisten tcp" \
  dbus-run-session -- /bin/sh -c '"$@"; echo $? >"$ATSPI_DRIVER_STATUS"' driver "$python" "$driver" "$app"
code=$?
[ -s "$ATSPI_DRIVER_STATUS" ] && exit "$(cat "$ATSPI_DRIVER_STATUS")"
exit $code
