#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Brevant needs.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # Qt: base, Quick, charts, SVG, translations tools
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins libqt6svg6 libqt6dbus6
  # native Wayland: Qt's platform plugin, and the client library the start-up check speaks with
  qt6-wayland libwayland-dev
  # QML run-time modules: not pulled in by the -dev packages, so each is listed
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtcharts qml6-module-qttest qml6-module-qt5compat-graphicaleffects
  # store, locale data, authentication
  libsqlite3-dev libicu-dev libpam0g-dev
  # tests, benchmarks and screenshots (pam_wrapper: the lock's tests use a PAM service of their own)
  libpam-wrapper libbenchmark-dev xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  # the fuzz targets: clang with libFuzzer and its sanitizers
  clang libclang-rt-dev
  # the notification tests' private session bus
  dbus-daemon
  # the screen-reader test: the accessibility bus and its Python client
  at-spi2-core gir1.2-atspi-2.0 python3-gi python3-pyatspi
  # a window without a display: virtual X server shared over VNC on loopback
  x11vnc
  # the Wayland test: a headless compositor
  weston
  # desktop integration for habit links
  desktop-file-utils xdg-utils
  # packaging: checking the menu entries and AppStream data, building and checking the Debian package
  appstream dpkg-dev lintian
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The privacy lock's PAM service. One already there is the administrator's and stays as it is.
pam_service=/etc/pam.d/brevant
if [ -d /etc/pam.d ] && [ ! -e "$pam_service" ]; then
  $sudo install -m 0644 "$(dirname "$0")/pam/brevant" "$pam_service"
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
