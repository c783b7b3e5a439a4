#!/usr/bin/env bash
# The fuzz targets of fuzz/, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in their own build directory (OMBRIX_FUZZ_BUILD_DIR, default build-fuzz).
#
#   scripts/fuzz.sh TARGET SECONDS  runs one target for that long in one process. Its corpus grows in
#                                   build-fuzz/corpus/TARGET (started from the seeds and the
#                                   regressions); inputs that fail land in build-fuzz/findings/TARGET.
#   scripts/fuzz.sh --replay        runs the seeds (written by the project's writers at build time)
#                                   and every input of fuzz/regressions/TARGET through each target once.
#   scripts/fuzz.sh --list          names the targets.
#
# An input that fails a target and is then mended goes to fuzz/regressions/TARGET/, named after the
# fault, so that the replay keeps it fixed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
targets=(payload records settings localpackagehub savedoperation archive repositoryindex networksettings
  cachemanifest commitjournal undotrashlist installmark helperrequest)

usage() {
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

# One build at a time: runs of several targets may start together.
build_targets() {
  mkdir -p "$build"
  exec 9>"$build/.build-lock"
  flock 9
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
  export CCACHE_NOHASHDIR=1
  export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
  cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="${OMBRIX_FUZZ_CXX:-clang++-14}" >/dev/null
  cmake --build "$build" -j "${OMBRIX_FUZZ_JOBS:-$(nproc)}"
  flock -u 9
}

# Leaks inside Qt's platform plugin and font configuration are not the project's.
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

replay() {
  local failed=0 t inputs
  for t in "${targets[@]}"; do
    mapfile -t inputs < <(find "$build/seeds/$t" "$root/fuzz/regressions/$t" -type f 2>/dev/null | sort)
    if ((${#inputs[@]} == 0)); then
      echo "fuzz_$t: no inputs" >&2
      failed=1
      continue
    fi
    if "$build/fuzz_$t" -timeout=120 -rss_limit_mb=2048 "${inputs[@]}" >"$build/replay-$t.log" 2>&1; then
      echo "fuzz_$t: ${#inputs[@]} inputs replayed"
    else
      echo "fuzz_$t: FAILED, see $build/replay-$t.log" >&2
      tail -n 40 "$build/replay-$t.log" >&2
      failed=1
    fi
  done
  return $failed
}

run() {
  local t=$1 seconds=$2
  [[ " ${targets[*]} " == *" $t "* ]] || { echo "unknown target: $t" >&2; exit 2; }
  local corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n "$build/seeds/$t"/* "$corpus"/ 2>/dev/null || true
  if [ -d "$root/fuzz/regressions/$t" ]; then
    cp -n "$root/fuzz/regressions/$t"/* "$corpus"/ 2>/dev/null || true
  fi
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=131072 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus"
}

case "${1:-}" in
  --list) printf '%s\n' "${targets[@]}" ;;
  --replay) build_targets; replay ;;
  -h | --help | "") usage ;;
  *)
    [ $# -eq 2 ] || usage
    build_targets
    run "$1" "$2"
    ;;
esac
