#!/usr/bin/env bash
# Installs what is missing and makes the release build.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh"

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
mkdir -p "$CCACHE_DIR"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"

if [ ! -x "$build/app/ombrixbase" ]; then
  echo "demo: the library is built; the ombrixbase executable does not exist yet, so there is no installer to run."
  exit 0
fi
