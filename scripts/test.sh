#!/usr/bin/env bash
# Installs what is missing, builds the test build (Debug, AddressSanitizer + UndefinedBehaviorSanitizer,
# warnings as errors) and runs every test, then replays the fuzz corpora through the fuzz targets
# (their own clang build, see scripts/fuzz.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_TEST_BUILD_DIR:-"$root/build-test"}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"

# Let a fresh clone in another folder reuse the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
mkdir -p "$CCACHE_DIR"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DOMBRIX_SANITIZE=ON \
  -DOMBRIX_WERROR=ON \
  -DOMBRIX_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

bash "$root/scripts/fuzz.sh" --replay
