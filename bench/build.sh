#!/usr/bin/env bash
# Compressing a product's files: the example's build program making a repository (each component's
# data directory becomes one 7z archive) side by side with `tar -cJf` using all threads
# (XZ_OPT=-T0) and `7z a` on the same tree, each pinned with taskset to 1, 2 and 4 processors.
# Prints the best of $OMBRIX_BENCH_RUNS runs (default 3), the ratio to the faster of the two
# references and each format's size. $OMBRIX_BENCH_CPUS (a taskset list such as "4-7" or "0,2,4,6";
# default all) says which processors the runs take, the first 1, 2 and 4 of them. Two trees of the
# same libraries: one split into four components, and one component of one directory (one archive,
# which the 7z format compresses on as many processors as it has blocks).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${OMBRIX_BENCH_RUNS:-3}
tree_mib=${OMBRIX_BENCH_TREE_MIB:-26}

# The processors of $OMBRIX_BENCH_CPUS, one per element.
cpus=()
IFS=, read -ra ranges <<<"${OMBRIX_BENCH_CPUS:-0-$(($(nproc --all) - 1))}"
for range in "${ranges[@]}"; do
  cpus+=($(seq "${range%-*}" "${range#*-}"))
done
if [ ${#cpus[@]} -lt 4 ]; then
  echo "OMBRIX_BENCH_CPUS must name at least 4 processors" >&2
  exit 1
fi
cpu_list() { local IFS=,; echo "${cpus[*]:0:$1}"; }

if ! command -v 7z >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends p7zip-full >/dev/null
fi

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF >/dev/null
taskset -c "$(cpu_list 4)" cmake --build "$build" --target buildexample -j 4 >/dev/null
buildexample="$build/examples/buildexample"

# On disk beside the build, not in a RAM-backed /tmp, so that every side pays for real writes.
work=$(mktemp -d "${OMBRIX_BENCH_DIR:-$build}/bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# make_tree DIR PARTS: $tree_mib MiB of the system's shared libraries (the same files for every
# tree, in name order) spread over PARTS components of DIR, each with one data directory "lib".
make_tree() {
  local dir=$1 parts=$2 total=0 i=0 limit=$((tree_mib * 1024 * 1024)) size
  for part in $(seq "$parts"); do
    mkdir -p "$dir/org.example.part$part/meta" "$dir/org.example.part$part/data/lib"
    printf '<Package><DisplayName>Part %s</DisplayName><Description>d</Description><Version>1.0</Version><ReleaseDate>2026-01-01</ReleaseDate></Package>\n' \
      "$part" >"$dir/org.example.part$part/meta/package.xml"
  done
  for library in $(find /usr/lib/x86_64-linux-gnu -maxdepth 1 -type f -name '*.so*' -size -4M | sort); do
    size=$(stat -c %s "$library")
    [ $((total + size)) -le "$limit" ] || continue
    cp "$library" "$dir/org.example.part$((i % parts + 1))/data/lib/"
    total=$((total + size))
    i=$((i + 1))
  done
  cat $(find "$dir" -type f) >/dev/null
}

# best CORES OUTPUT CMD...: the shortest of $runs runs of CMD on the first CORES processors of the
# list; OUTPUT is removed before each run.
best() {
  local cores=$1 output=$2 best="" start end t
  shift 2
  for _ in $(seq "$runs"); do
    rm -rf "$output"
    sync
    start=$(date +%s%N)
    taskset -c "$(cpu_list "$cores")" "$@" >"$work/last-run.log" 2>&1 || {
      echo "failed: $*" >&2
      tail -n 20 "$work/last-run.log" >&2
      exit 1
    }
    sync
    end=$(date +%s%N)
    t=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) / 1e9 }')
    best=$(awk -v t="$t" -v b="$best" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  echo "$best"
}

mib() { awk -v b="$1" 'BEGIN { printf "%.2f MiB", b / 1048576 }'; }

# The data archives of a repository, without the metadata archives.
repository_bytes() {
  find "$1" -name '*.7z' ! -name '*meta.7z' -printf '%s\n' | awk '{ s += $1 } END { print s }'
}

run_tree() {
  local label=$1 parts=$2 packages="$work/$1"
  make_tree "$packages" "$parts"
  echo "== $label: $(mib "$(du -sb "$packages" | cut -f1)") of libraries in $parts component(s)"
  printf '%-6s %12s %12s %12s %10s\n' cores buildexample "tar -cJf" "7z a" ratio
  for cores in 1 2 4; do
    ours=$(best "$cores" "$work/repository" "$buildexample" repository "$work/repository" "$packages")
    tar=$(best "$cores" "$work/tree.tar.xz" env XZ_OPT=-T0 tar -cJf "$work/tree.tar.xz" -C "$work" "$label")
    seven=$(best "$cores" "$work/tree.7z" 7z a -bd "$work/tree.7z" "$packages")
    ratio=$(awk -v o="$ours" -v t="$tar" -v s="$seven" 'BEGIN { f = t < s ? t : s; printf "%.2fx", o / f }')
    printf '%-6s %10.3f s %10.3f s %10.3f s %10s\n' "$cores" "$ours" "$tar" "$seven" "$ratio"
  done
  echo "sizes: 7z archives of buildexample $(mib "$(repository_bytes "$work/repository")"), tar.xz" \
    "$(mib "$(stat -c %s "$work/tree.tar.xz")"), 7z a $(mib "$(stat -c %s "$work/tree.7z")")"
}

echo "ratio: buildexample's time over the faster of tar -cJf (XZ_OPT=-T0) and 7z a; goal 1.2x or less"
run_tree four-components 4
run_tree one-component 1
