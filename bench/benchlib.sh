# Shared by the bench scripts: builds the release bench program and times commands.
# Source it; it sets $bench (the program) and $work (a scratch directory removed on exit).

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${OMBRIX_BENCH_RUNS:-5}

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF \
  -DOMBRIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target ombrixbench >/dev/null
bench="$build/bench/ombrixbench"

# On disk beside the build, not in a RAM-backed /tmp, so that both sides pay for real writes.
work=$(mktemp -d "${OMBRIX_BENCH_DIR:-$build}/bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# make_file PATH MIB: a file of random bytes, read once so that every run starts with it cached.
make_file() {
  head -c "$(($2 * 1024 * 1024))" /dev/urandom >"$1"
  cat "$1" >/dev/null
}

# best_seconds TARGET CMD...: the shortest of $runs runs of CMD; TARGET is removed before each run.
best_seconds() {
  local target=$1 best="" start end t
  shift
  for _ in $(seq "$runs"); do
    rm -f "$target"
    sync
    start=$(date +%s.%N)
    "$@"
    sync
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    best=$(awk -v t="$t" -v b="$best" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  printf '%.3f' "$best"
}

# report LABEL SECONDS CP_SECONDS
report() {
  printf '%-44s %8.3f s   cp %8.3f s   ratio %5.2fx\n' "$1" "$2" "$3" "$(awk -v a="$2" -v b="$3" 'BEGIN { print a / b }')"
}
