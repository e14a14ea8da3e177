#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, makes a Release build of its own in
# build-package/ (installed under /usr) and packs it with CPack. The last line printed is the
# path of the .deb.
#   BREVANT_PACKAGE_RELEASE=<n>  the Debian revision, <version>-<n> (default 1)
#   BREVANT_PACKAGE_BUILD_DIR    another build directory
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=${BREVANT_PACKAGE_BUILD_DIR:-build-package}
release=${BREVANT_PACKAGE_RELEASE:-1}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBREVANT_BUILD_TESTS=OFF -DBREVANT_BUILD_BENCH=OFF -DBREVANT_PACKAGE_RELEASE="$release" \
  "${launcher[@]}" >/dev/null
cmake --build "$dir" --parallel "${BREVANT_JOBS:-$(nproc)}"
rm -f "$dir"/brevant_*-"$release"_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(find "$dir" -maxdepth 1 -name "brevant_*-${release}_*.deb" | head -n 1)
[ -n "$deb" ] || { echo "error: CPack made no package" >&2; exit 1; }
realpath "$deb"
