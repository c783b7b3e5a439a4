#!/usr/bin/env bash
# Installing one large component: the extract operation (backup, then perform, as the core runs it;
# bench/extractopbench) beside `bsdtar -xf` of the same archive into an empty target. The goal is a
# ratio of at most 1.3: an empty target has nothing to move aside, so the archive is read only once.
# A second row installs over a target that already holds the files (an update): the backup pass
# then lists the archive first, a second decompression, and moves every replaced file aside.
#
# The component (OMBRIX_BENCH_MIB of mixed data, default 128, plus 5000 small files) is packed once,
# as tar.xz and 7z, into OMBRIX_BENCH_DATA (default build-bench/extractop-data).
# Each case runs OMBRIX_BENCH_RUNS times (default 5) per tool, alternating; medians are printed.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

mib=${OMBRIX_BENCH_MIB:-128}
cmake --build "$build" --target extractopbench >/dev/null
ours_bin="$build/bench/extractopbench"

data="${OMBRIX_BENCH_DATA:-"$build/extractop-data"}/v1-$mib"
if [ ! -f "$data/done" ]; then
  echo "Making the component archives (once) in $data ..."
  rm -rf "$data"
  mkdir -p "$data/tree"
  python3 - "$data/tree" "$mib" <<'PY'
import os, random, sys
root, mib = sys.argv[1], int(sys.argv[2])
rng = random.Random(20261216)
words = [b'install', b'component', b'operation', b'archive', b'target', b'value', b'static']
for i in range(5000):
    d = os.path.join(root, 'share', 'doc%02d' % (i // 250))
    os.makedirs(d, exist_ok=True)
    size = rng.randint(100, 8192)
    with open(os.path.join(d, 'page%04d.txt' % i), 'wb') as f:
        f.write(b' '.join(rng.choice(words) for _ in range(size // 6 + 1))[:size])
left = mib * 1024 * 1024
n = 0
text = b''.join(b'%08d step %d of component %d\n' % (i, rng.randint(0, 99), rng.randint(0, 999)) for i in range(50000))
while left > 0:
    size = min(left, rng.randint(256 * 1024, 8 * 1024 * 1024))
    left -= size
    d = os.path.join(root, 'lib', 'part%02d' % (n % 8))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, 'blob%04d.bin' % n), 'wb') as f:
        if n % 2:
            f.write(os.urandom(size))
        else:
            while size > 0:
                f.write(text[:size])
                size -= min(size, len(text))
    n += 1
PY
  bsdtar -cJf "$data/component.tar.xz" --options "xz:threads=$(nproc)" -C "$data/tree" lib share
  bsdtar -cf "$data/component.7z" --format 7zip -C "$data/tree" lib share
  rm -rf "$data/tree"
  touch "$data/done"
fi

target="$work/target"
now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# timed PREPARE CMD...: prepares the target (empty or filled), then times CMD; prints seconds.
timed() {
  local prepare=$1 start end
  shift
  rm -rf "$target"
  mkdir -p "$target"
  if [ "$prepare" = filled ]; then bsdtar -xf "$archive" -C "$target"; fi
  sync
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e9 }'
}

printf '\nInstalling one component into %s, median of %d runs (seconds)\n' "$target" "$runs"
printf '%-18s %-7s %8s %11s %11s %7s\n' archive target size "bsdtar -xf" "Extract op" ratio
for name in component.tar.xz component.7z; do
  archive="$data/$name"
  size=$(du -h "$archive" | cut -f1)
  for prepare in empty filled; do
    ours=()
    theirs=()
    for ((i = 0; i < runs; i++)); do
      theirs+=("$(timed "$prepare" bsdtar -xf "$archive" -C "$target")")
      ours+=("$(timed "$prepare" "$ours_bin" "$archive" "$target")")
    done
    a=$(median "${theirs[@]}")
    b=$(median "${ours[@]}")
    printf '%-18s %-7s %8s %11.3f %11.3f %7.3f\n' "$name" "$prepare" "$size" "$a" "$b" \
      "$(awk -v a="$a" -v b="$b" 'BEGIN { print b / a }')"
  done
done
printf '\nGoal: ratio (Extract op / bsdtar -xf) at most 1.3 for an empty target.\n'
