#!/usr/bin/env bash
# Configures (once) and builds Brevant with Ninja into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so the package check's build beside build/ shares its objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# With ccache, the package check's own build (ctest package_lintian) finds every object in it.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build build --parallel "$(nproc)"
