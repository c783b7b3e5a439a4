#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the test build (Debug, AddressSanitizer +
# UndefinedBehaviorSanitizer, warnings as errors, the library as one shared object) and runs every
# test, the replay of the fuzz targets' corpora included (tests/fuzz). Prints the time of each phase.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_TEST_BUILD_DIR:-"$root/build-test"}

started=$SECONDS
phase() {
  echo "test.sh: $1 took $((SECONDS - started)) s"
  started=$SECONDS
}

bash "$root/scripts/install-deps.sh"
phase dependencies
bash "$root/scripts/check-format.sh"
phase "format check"

# Let a fresh clone in another folder reuse the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
mkdir -p "$CCACHE_DIR"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DOMBRIX_SANITIZE=ON \
  -DOMBRIX_SHARED_LIBRARY=ON \
  -DOMBRIX_WERROR=ON \
  -DOMBRIX_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)"
phase build
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
phase tests
