#!/usr/bin/env bash
# Resource compiling speed: our resource compiler (tools/ombrixrcc, the front end the installer runs in
# process) beside Qt's own rcc on the same metadata tree and project, both writing the binary format
# version 1. The outputs must be byte-identical; the goal is a ratio of at most 1.0.
#
# The tree: OMBRIX_BENCH_RCC_FILES small files (default 5000; metadata: scripts, XML, license texts,
# some compressible, some not) in directories of 50, and OMBRIX_BENCH_RCC_LARGE large files (default
# 4; 8 MiB each, half compressible text, half random bytes). Each compiler runs OMBRIX_BENCH_RUNS times
# (default 5), alternating, after one warm-up; the script prints the medians and the ratio.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

files=${OMBRIX_BENCH_RCC_FILES:-5000}
large=${OMBRIX_BENCH_RCC_LARGE:-4}
reference=${OMBRIX_BENCH_RCC:-/usr/lib/qt5/bin/rcc}

cmake --build "$build" --target ombrixrcc >/dev/null
ours="$build/tools/ombrixrcc"

tree="$work/tree"
mkdir -p "$tree"
python3 - "$tree" "$files" "$large" <<'PYEOF'
import os, random, sys
tree, files, large = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(20240611)
words = [b'component', b'install', b'operation', b'function', b'return', b'value', b'license',
         b'directory', b'archive', b'version', b'<Package>', b'</Name>', b'installer.value']
for i in range(files):
    d = os.path.join(tree, 'component%03d' % (i // 50))
    os.makedirs(d, exist_ok=True)
    size = rng.randint(200, 6000)
    with open(os.path.join(d, 'file%05d.%s' % (i, rng.choice(['qs', 'xml', 'txt', 'ui', 'qm']))), 'wb') as f:
        if i % 4 == 3:
            f.write(os.urandom(size))
        else:
            f.write(b' '.join(rng.choice(words) for _ in range(size // 7 + 1))[:size])
mib = 1024 * 1024
text = b''.join(b'line %d of a long license text, component-%d\n' % (i, rng.randint(0, 999)) for i in range(20000))
for i in range(large):
    with open(os.path.join(tree, 'large%d.bin' % i), 'wb') as f:
        if i % 2:
            f.write(os.urandom(8 * mib))
        else:
            left = 8 * mib
            while left > 0:
                f.write(text[:left])
                left -= min(left, len(text))
PYEOF
(cd "$tree" && "$ours" -project -o tree.qrc)
find "$tree" -type f -exec cat {} + >/dev/null

now() { date +%s%N; }
timed() {
  local start end
  rm -f "$1"
  start=$(now)
  "${@:2}" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e9 }'
}
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

run_ours() { "$ours" -binary -o "$work/ours.rcc" "$tree/tree.qrc"; }
run_reference() { "$reference" -binary --format-version 1 -o "$work/reference.rcc" "$tree/tree.qrc"; }

timed "$work/ours.rcc" run_ours >/dev/null
timed "$work/reference.rcc" run_reference >/dev/null
if cmp -s "$work/ours.rcc" "$work/reference.rcc"; then
  identical=yes
else
  identical=NO
fi

theirs=()
mine=()
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    mine+=("$(timed "$work/ours.rcc" run_ours)")
    theirs+=("$(timed "$work/reference.rcc" run_reference)")
  else
    theirs+=("$(timed "$work/reference.rcc" run_reference)")
    mine+=("$(timed "$work/ours.rcc" run_ours)")
  fi
done
a=$(median "${theirs[@]}")
b=$(median "${mine[@]}")
size=$(du -h "$work/ours.rcc" | cut -f1)
printf '\nBinary resource of %d small and %d large files (%s), median of %d runs (seconds)\n' \
  "$files" "$large" "$size" "$runs"
printf '%-12s %10s %10s %7s %10s\n' tree "Qt rcc" ours ratio identical
printf '%-12s %10.3f %10.3f %7.3f %10s\n' metadata "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print b / a }')" "$identical"
printf '\nTarget: byte-identical output, ratio (ours / Qt rcc) at most 1.0.\n'
[ "$identical" = yes ]
