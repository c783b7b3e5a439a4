#!/usr/bin/env bash
# Extraction speed: our archive backend (bench/extractbench, through the archive factory) beside
# `bsdtar -xf` on the same archives. Both use the same libarchive, so bsdtar is the limit; the goal
# is a ratio of at most 1.05 for the small files and parity for the large ones.
#
# Archives, made once with bsdtar:
#   small.tar.gz  many small files (OMBRIX_BENCH_SMALL_FILES, default 20000)
#   mixed.tar.xz  mixed data, random and compressible (OMBRIX_BENCH_MIXED_MIB, default 128;
#   mixed.7z      OMBRIX_BENCH_FULL=1 sets 1024)
# Each archive is extracted OMBRIX_BENCH_RUNS times (default 5) by each tool, alternating, after one
# warm-up; the script prints the medians and the ratio. The member count is passed to extractbench
# (an installation knows it from its backup pass), so both tools read the archive once.
# The archives are kept in OMBRIX_BENCH_DATA (default build-bench/extract-data) for the next run.
# OMBRIX_BENCH_TARGET sets the extraction target. The default lies five components deep
# (/var/tmp/ombrix-bench.XXXXXX/opt/Product, on disk like a real installation), whatever the
# location of the build, so that figures taken in different checkouts compare.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

small_files=${OMBRIX_BENCH_SMALL_FILES:-20000}
if [ "${OMBRIX_BENCH_FULL:-0}" = 1 ]; then
  mixed_mib=${OMBRIX_BENCH_MIXED_MIB:-1024}
else
  mixed_mib=${OMBRIX_BENCH_MIXED_MIB:-128}
fi

cmake --build "$build" --target extractbench >/dev/null
extractbench="$build/bench/extractbench"

data="${OMBRIX_BENCH_DATA:-"$build/extract-data"}/v2-$small_files-$mixed_mib"
if [ ! -f "$data/done" ]; then
  echo "Making the archives (once) in $data ..."
  rm -rf "$data"
  mkdir -p "$data/small" "$data/mixed"
  python3 - "$data" "$small_files" "$mixed_mib" <<'EOF'
import os, random, sys
data, small_files, mixed_mib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(20240501)

# Small files: source-tree like, 100 bytes to 8 KiB, 100 files per directory.
words = [b'include', b'return', b'static', b'const', b'value', b'object', b'string', b'install',
         b'archive', b'component', b'operation', b'target', b'directory', b'file', b'error']
for i in range(small_files):
    d = os.path.join(data, 'small', 'src', 'dir%03d' % (i // 100))
    os.makedirs(d, exist_ok=True)
    size = rng.randint(100, 8192)
    text = b' '.join(rng.choice(words) for _ in range(size // 6 + 1))[:size]
    with open(os.path.join(d, 'file%05d.txt' % i), 'wb') as f:
        f.write(text)

# Mixed data: 25 % random (media, compressed payloads), 50 % compressible text (logs, sources,
# documentation), 25 % binaries with repeated blocks; files from 16 KiB to 16 MiB.
mib = 1024 * 1024
base_text = b''.join(b'%08d INFO component-%03d step %d finished in %d ms\n'
                     % (i, rng.randint(0, 999), rng.randint(0, 99), rng.randint(0, 9999)) for i in range(80000))
budget = [('random', mixed_mib * mib // 4, 1 * mib, 16 * mib),
          ('text', mixed_mib * mib // 2, 256 * 1024, 8 * mib),
          ('binary', mixed_mib * mib // 4, 16 * 1024, 2 * mib)]
blocks = [os.urandom(4096) for _ in range(64)]
n = 0
for kind, total, low, high in budget:
    while total > 0:
        size = min(total, rng.randint(low, high))
        total -= size
        d = os.path.join(data, 'mixed', kind, 'part%02d' % (n % 16))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, '%s%04d.dat' % (kind, n)), 'wb') as f:
            if kind == 'random':
                f.write(os.urandom(size))
            elif kind == 'text':
                start = rng.randint(0, len(base_text) // 2)
                chunk = b'# file %d\n' % n + base_text[start:]
                while size > 0:
                    f.write(chunk[:size])
                    size -= min(size, len(chunk))
            else:
                while size > 0:
                    f.write(rng.choice(blocks)[:size])
                    size -= min(size, 4096)
        n += 1
EOF
  bsdtar -czf "$data/small.tar.gz" -C "$data/small" src
  bsdtar -cJf "$data/mixed.tar.xz" --options "xz:threads=$(nproc)" -C "$data/mixed" .
  bsdtar -cf "$data/mixed.7z" --format 7zip -C "$data/mixed" .
  rm -rf "$data/small" "$data/mixed"
  touch "$data/done"
fi

if [ -n "${OMBRIX_BENCH_TARGET:-}" ]; then
  target=$OMBRIX_BENCH_TARGET
else
  target_base=$(mktemp -d /var/tmp/ombrix-bench.XXXXXX)
  trap 'rm -rf "$work" "$target_base"' EXIT
  target="$target_base/opt/Product"
fi
now() { date +%s%N; }

# One timed extraction into an empty target; prints seconds.
timed() {
  rm -rf "$target"
  mkdir -p "$target"
  sync
  local start end
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e9 }'
}

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

printf '\nExtraction into %s, median of %d runs (seconds); %d small files, %d MiB of mixed data\n' \
  "$target" "$runs" "$small_files" "$mixed_mib"
printf '%-14s %9s %9s %10s %10s %7s\n' archive size members "bsdtar -xf" extract ratio
for name in small.tar.gz mixed.tar.xz mixed.7z; do
  archive="$data/$name"
  members=$(bsdtar -tf "$archive" | wc -l)
  size=$(du -h "$archive" | cut -f1)
  ours=()
  theirs=()
  timed bsdtar -xf "$archive" -C "$target" >/dev/null
  timed "$extractbench" "$archive" "$target" "$members" >/dev/null
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      ours+=("$(timed "$extractbench" "$archive" "$target" "$members")")
      theirs+=("$(timed bsdtar -xf "$archive" -C "$target")")
    else
      theirs+=("$(timed bsdtar -xf "$archive" -C "$target")")
      ours+=("$(timed "$extractbench" "$archive" "$target" "$members")")
    fi
  done
  a=$(median "${theirs[@]}")
  b=$(median "${ours[@]}")
  printf '%-14s %9s %9s %10.3f %10.3f %7.3f\n' "$name" "$size" "$members" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print b / a }')"
done
rm -rf "$target"
printf '\nTarget: ratio (extract / bsdtar -xf) at most 1.05 for small.tar.gz, about 1.0 for the others.\n'
