#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, makes a Release build of its own in
# build-package/ (installed under /usr), packs it with CPack and checks it with lintian. The
# last line printed is the path of the .deb.
#   BREVANT_PACKAGE_RELEASE=<n>  the Debian revision, <version>-<n> (default 1)
#   BREVANT_PACKAGE_BUILD_DIR    another build directory
#   BREVANT_PACKAGE_BUILD_TYPE   another CMake build type (default Release); the lintian ctest
#                                uses its own build's type, so ccache has every object already
#   BREVANT_PACKAGE_LINT_REQUIRED=1  without lintian, build nothing and exit 77 (skipped)
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so the package check's build beside build/ shares its objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
if [ "${BREVANT_PACKAGE_LINT_REQUIRED:-0}" = 1 ] && ! command -v lintian >/dev/null; then
  echo "SKIP: lintian is not installed (run scripts/install-deps.sh)"
  exit 77
fi
bash scripts/install-deps.sh
dir=${BREVANT_PACKAGE_BUILD_DIR:-build-package}
release=${BREVANT_PACKAGE_RELEASE:-1}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BREVANT_PACKAGE_BUILD_TYPE:-Release}" -DCMAKE_INSTALL_PREFIX=/usr \
  -DBREVANT_BUILD_TESTS=OFF -DBREVANT_BUILD_BENCH=OFF -DBREVANT_PACKAGE_RELEASE="$release" \
  "${launcher[@]}" >/dev/null
cmake --build "$dir" --parallel "${BREVANT_JOBS:-$(nproc)}"
rm -f "$dir"/brevant_*-"$release"_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(find "$dir" -maxdepth 1 -name "brevant_*-${release}_*.deb" | head -n 1)
[ -n "$deb" ] || { echo "error: CPack made no package" >&2; exit 1; }
# Debian's checker, when installed: an error or a warning fails the build.
if command -v lintian >/dev/null; then
  bash scripts/lint-package.sh "$deb" >&2
fi
realpath "$deb"
