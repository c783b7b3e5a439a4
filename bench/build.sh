#!/usr/bin/env bash
# Compressing a product's files: the example's build program making a repository (each component's
# data directory becomes one 7z archive) side by side with `tar -cJf` using all threads
# (XZ_OPT=-T0) and `7z a` on the same tree, each pinned with taskset to 1, 2 and 4 processors.
# Prints the best of $OMBRIX_BENCH_RUNS runs (default 3), the ratio to the faster of the two
# references and each format's size. $OMBRIX_BENCH_CPUS (a taskset list such as "4-7" or "0,2,4,6";
# default all) says which processors the runs take, the first 1, 2 and 4 of them (as many of these as
# it names). Two trees of the same libraries: one split into four components, and one component of one
# directory (one archive, which the 7z format compresses on as many processors as it has blocks). A
# third tree, one component of 20,000 small text files, is set against `7z a` alone, in time and size:
# there the archive's index (names, times, sizes, checksums) weighs as much as the data.
# $OMBRIX_BENCH_TREES names the trees to run (default all: four-components one-component small-files).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${OMBRIX_BENCH_RUNS:-3}
tree_mib=${OMBRIX_BENCH_TREE_MIB:-26}
trees=${OMBRIX_BENCH_TREES:-four-components one-component small-files}

# The processors of $OMBRIX_BENCH_CPUS, one per element.
cpus=()
IFS=, read -ra ranges <<<"${OMBRIX_BENCH_CPUS:-0-$(($(nproc --all) - 1))}"
for range in "${ranges[@]}"; do
  cpus+=($(seq "${range%-*}" "${range#*-}"))
done
if [ ${#cpus[@]} -lt 2 ]; then
  echo "OMBRIX_BENCH_CPUS must name at least 2 processors" >&2
  exit 1
fi
cpu_list() { local IFS=,; echo "${cpus[*]:0:$1}"; }
# The processor counts of the rows: 1, 2 and 4 where there are 4.
core_counts() { if [ ${#cpus[@]} -ge 4 ]; then echo 1 2 4; else echo 1 2; fi; }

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

# make_component DIR NAME: the component DIR/NAME with its metadata and an empty data directory.
make_component() {
  mkdir -p "$1/$2/meta" "$1/$2/data"
  printf '<Package><DisplayName>%s</DisplayName><Description>d</Description><Version>1.0</Version><ReleaseDate>2026-01-01</ReleaseDate></Package>\n' \
    "$2" >"$1/$2/meta/package.xml"
}

# make_tree DIR PARTS: $tree_mib MiB of the system's shared libraries (the same files for every
# tree, in name order) spread over PARTS components of DIR, each with one data directory "lib".
make_tree() {
  local dir=$1 parts=$2 total=0 i=0 limit=$((tree_mib * 1024 * 1024)) size
  for part in $(seq "$parts"); do
    make_component "$dir" "org.example.part$part"
    mkdir -p "$dir/org.example.part$part/data/lib"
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

# make_small_tree DIR: one component of DIR whose data directory "text" (one archive) holds 20,000
# files of 1 to 1,500 bytes of text (about 15 MiB) in 100 directories, each file a text of its own;
# the same bytes on every run and machine (a generator of its own, not awk's).
make_small_tree() {
  local data="$1/org.example.small/data/text"
  make_component "$1" org.example.small
  mkdir -p "$data"/d{000..099}
  awk -v dir="$data" '
    function rnd(n) { seed = (seed * 16807) % 2147483647; return int(seed / 2147483647 * n) }
    BEGIN {
      seed = 20260101
      split("ka lo mi ne su ta ri po de fa gu hi jo ve zu an el or is um", syllables, " ")
      for (w = 0; w < 5000; w++) {
        word = ""
        for (k = rnd(4); k >= 0; k--) word = word syllables[1 + rnd(20)]
        words[w] = word
      }
      for (f = 0; f < 20000; f++) {
        size = 1 + rnd(1500)
        text = sprintf("%05d", f)
        while (length(text) < size) {
          r = rnd(1000000) / 1000000
          text = text (rnd(10) ? " " : ".\n") words[int(5000 * r * r * r)]
        }
        file = sprintf("%s/d%03d/f%05d.txt", dir, f % 100, f)
        printf "%s", substr(text, 1, size) > file
        close(file)
      }
    }'
  find "$1" -type f -exec cat {} + >/dev/null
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
  for cores in $(core_counts); do
    ours=$(best "$cores" "$work/repository" "$buildexample" repository "$work/repository" "$packages")
    tar=$(best "$cores" "$work/tree.tar.xz" env XZ_OPT=-T0 tar -cJf "$work/tree.tar.xz" -C "$work" "$label")
    seven=$(best "$cores" "$work/tree.7z" 7z a -bd "$work/tree.7z" "$packages")
    ratio=$(awk -v o="$ours" -v t="$tar" -v s="$seven" 'BEGIN { f = t < s ? t : s; printf "%.2fx", o / f }')
    printf '%-6s %10.3f s %10.3f s %10.3f s %10s\n' "$cores" "$ours" "$tar" "$seven" "$ratio"
  done
  echo "sizes: 7z archives of buildexample $(mib "$(repository_bytes "$work/repository")"), tar.xz" \
    "$(mib "$(stat -c %s "$work/tree.tar.xz")"), 7z a $(mib "$(stat -c %s "$work/tree.7z")")"
}

# The index bytes of the 7z archives below a directory, metadata archives left out, as the tool reports them.
index_bytes() {
  find "$1" -name '*.7z' ! -name '*meta.7z' -exec 7z l -slt {} \; \
    | awk -F' = ' '$1 == "Headers Size" { s += $2 } END { print s + 0 }'
}

run_small_tree() {
  local label=small-files packages="$work/small-files"
  make_small_tree "$packages"
  echo "== $label: $(mib "$(du -sb "$packages/org.example.small/data" | cut -f1)") in 20,000 text files of 1 to 1,500 bytes in one component"
  printf '%-6s %12s %12s %10s\n' cores buildexample "7z a" ratio
  for cores in $(core_counts); do
    ours=$(best "$cores" "$work/repository" "$buildexample" repository "$work/repository" "$packages")
    seven=$(best "$cores" "$work/tree.7z" 7z a -bd "$work/tree.7z" "$packages")
    ratio=$(awk -v o="$ours" -v s="$seven" 'BEGIN { printf "%.2fx", o / s }')
    printf '%-6s %10.3f s %10.3f s %10s\n' "$cores" "$ours" "$seven" "$ratio"
  done
  local our_size seven_size
  our_size=$(repository_bytes "$work/repository")
  seven_size=$(stat -c %s "$work/tree.7z")
  echo "sizes: buildexample $(mib "$our_size") (index $(index_bytes "$work/repository") bytes)," \
    "7z a $(mib "$seven_size") (index $(index_bytes "$work/tree.7z") bytes)," \
    "ratio $(awk -v o="$our_size" -v s="$seven_size" 'BEGIN { printf "%.2fx", o / s }'); goal 1.15x or less"
}

echo "ratio: buildexample's time over the faster of tar -cJf (XZ_OPT=-T0) and 7z a (7z a alone for" \
  "small-files); goal 1.2x or less"
for tree in $trees; do
  case $tree in
  four-components) run_tree four-components 4 ;;
  one-component) run_tree one-component 1 ;;
  small-files) run_small_tree ;;
  *)
    echo "unknown tree: $tree" >&2
    exit 1
    ;;
  esac
done
