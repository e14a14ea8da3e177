#!/usr/bin/env bash
# Checks that updating the Debian package keeps the user's habits, and that removing it leaves
# them alone. Everything happens in throw-away directories: dpkg installs into a root of its own
# (dpkg --root, with its own package database; the package has no maintainer scripts), and the
# programs run from there on a throw-away home, offscreen.
#
#   test-package-upgrade.sh [<older.deb> <newer.deb>]
#
# Without packages it builds both with scripts/package.sh (revisions 1 and 2 of the same
# version; the second is only packed again, not compiled again). The habit is written by the
# project's store seeder (the screen-reader test's, through the app's own data layer), then
# the installed app opens the store, and after the update the installed widget program must
# still show the habit. Pictures of the app before and after land in build/package-upgrade/.
# dpkg --root needs root; as another user the packages are unpacked over each other instead.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ $# -eq 2 ]; then
  old=$(realpath "$1") new=$(realpath "$2")
elif [ $# -eq 0 ]; then
  old=$(BREVANT_PACKAGE_RELEASE=1 bash scripts/package.sh | tail -n 1)
  new=$(BREVANT_PACKAGE_RELEASE=2 bash scripts/package.sh | tail -n 1)
else
  echo "usage: $0 [<older.deb> <newer.deb>]" >&2
  exit 2
fi
old_version=$(dpkg-deb -f "$old" Version)
new_version=$(dpkg-deb -f "$new" Version)
dpkg --compare-versions "$new_version" gt "$old_version" ||
  fail "$new_version is not newer than $old_version"

seeder=$repo/build/tests/a11y_seed_store
if [ ! -x "$seeder" ]; then
  [ -f build/build.ninja ] || bash scripts/build.sh
  cmake --build build --target a11y_seed_store
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
home=$work/home
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$home/data" "$home/config" \
  "$home/cache" "$home/runtime"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
chmod 700 "$home/runtime"
pictures=$repo/build/package-upgrade
mkdir -p "$pictures"

as_root=0
[ "$(id -u)" -eq 0 ] && as_root=1
install_package() {
  if [ $as_root -eq 1 ]; then
    # The throw-away root has no other packages: its dependencies are the real system's.
    dpkg --root="$root" --force-depends --force-script-chrootless --force-confold -i "$1" \
      >"$work/dpkg.log" 2>&1 || fail "dpkg could not install $1: $(cat "$work/dpkg.log")"
  else
    dpkg-deb -x "$1" "$root"
  fi
}
installed_version() {
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' brevant 2>/dev/null
}

run() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    LANG=C.UTF-8 LANGUAGE=en TZ=Europe/Berlin timeout 60 "$@"
}
# The habit as the installed widget program shows it ("state <title>|<start>").
shown_habit() {
  run "$root/usr/bin/brevant-widget" --widget-id 0b5e3d42-6a4f-4f37-9c55-2d1f0c7b8e11 \
    --dump-state --grab "$work/widget.png" 2>/dev/null | sed -n 's/^state //p' | tail -n 1
}

echo "installing $old_version"
install_package "$old"
[ $as_root -eq 0 ] || [ "$(installed_version)" = "$old_version" ] || fail "$old_version is not installed"
[ -x "$root/usr/bin/brevant" ] || fail "the package has no /usr/bin/brevant"

"$seeder" "$home/data" "$home/config" >/dev/null || fail "the habit could not be written"
run "$root/usr/bin/brevant" --screenshot "$pictures/before.png" 2>"$work/app.log" ||
  fail "the installed app did not start: $(cat "$work/app.log")"
before=$(shown_habit)
[ "${before%%|*}" = "Smoking" ] || fail "before the update the widget shows '$before', not the habit"
store=$(find "$home/data" -name Brevant.sqlite | head -n 1)
[ -n "$store" ] || fail "the app keeps no store under \$XDG_DATA_HOME"

# An administrator's change to the PAM service must survive the update too.
echo "# changed by the administrator" >> "$root/etc/pam.d/brevant"

echo "updating to $new_version"
install_package "$new"
[ $as_root -eq 0 ] || [ "$(installed_version)" = "$new_version" ] || fail "$new_version is not installed"
grep -q 'changed by the administrator' "$root/etc/pam.d/brevant" ||
  fail "the update overwrote the administrator's PAM service"
run "$root/usr/bin/brevant" --screenshot "$pictures/after.png" 2>"$work/app.log" ||
  fail "the updated app did not start: $(cat "$work/app.log")"
after=$(shown_habit)
[ "$after" = "$before" ] || fail "after the update the widget shows '$after' instead of '$before'"

if [ $as_root -eq 1 ]; then
  echo "removing and purging"
  dpkg --root="$root" --force-script-chrootless -r brevant >"$work/dpkg.log" 2>&1 ||
    fail "dpkg could not remove the package: $(cat "$work/dpkg.log")"
  [ ! -e "$root/usr/bin/brevant" ] || fail "removing left the program behind"
  [ -f "$store" ] || fail "removing the package deleted the user's store"
  dpkg --root="$root" --force-script-chrootless -P brevant >"$work/dpkg.log" 2>&1 ||
    fail "dpkg could not purge the package: $(cat "$work/dpkg.log")"
  [ ! -e "$root/etc/pam.d/brevant" ] || fail "purging left the PAM service behind"
  [ -f "$store" ] || fail "purging the package deleted the user's store"
fi
echo "PASS: the habit '${after%%|*}' outlived the update from $old_version to $new_version"
echo "pictures of the app: $pictures/before.png $pictures/after.png"
