#!/usr/bin/env bash
# Uninstalling a product: the maintenance tool's `purge` (every component removed headless, then the
# target directory) beside `rm -rf` of the same tree. The installation is that of bench/install.sh's
# one-component product (7z; see bench/productlib.sh for its size and the user both run as), made once
# and copied back before each run, so both sides remove the same files from the same place.
# Our figure is the whole run of the maintenance tool: start, reading the record and the stored
# operations, undoing them and removing what is left. Goal: a ratio (purge / rm -rf) of at most 1.2.
# Both sides run pinned to the same 1, 2 and 4 cores (OMBRIX_BENCH_CORES, counts above nproc skipped),
# OMBRIX_BENCH_RUNS times (default 5) per side, alternating, after one warm-up; medians are printed.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
source "$(dirname "$0")/productlib.sh"

make_installer one-7z "$data/one.7z"
fresh_target
install_product "$installers/one-7z" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
tool="$target/BenchMaintenance"
[ -x "$tool" ] || { echo "uninstall.sh: no maintenance tool in $target" >&2; exit 1; }
pristine="$target_base/pristine"
cp -a "$target" "$pristine"
entries=$(find "$pristine" ! -type d | wc -l)
size=$(du -sh "$pristine" | cut -f1)

installed() {
  rm -rf "$target"
  cp -a "$pristine" "$target"
}

timed installed as_user "$tool" purge --confirm-command --default-answer >/dev/null
if [ -e "$target" ]; then
  echo "uninstall.sh: purge left $(find "$target" | wc -l) entries behind" >&2
  exit 1
fi
timed installed as_user rm -rf "$target" >/dev/null

printf '\nUninstalling %s (%s, %d files) as %s, median of %d runs (seconds); load %s\n' "$target" "$size" "$entries" \
  "$([ "$(id -u)" = 0 ] && echo nobody || id -un)" "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %9s %9s %8s\n' installation "rm -rf" purge ratio
failed=0
for count in ${OMBRIX_BENCH_CORES:-1 2 4}; do
  if ((count > $(nproc))); then
    continue
  fi
  cpus=0-$((count - 1))
  ours=()
  theirs=()
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      ours+=("$(timed installed as_user "$tool" purge --confirm-command --default-answer)")
      theirs+=("$(timed installed as_user rm -rf "$target")")
    else
      theirs+=("$(timed installed as_user rm -rf "$target")")
      ours+=("$(timed installed as_user "$tool" purge --confirm-command --default-answer)")
    fi
  done
  a=$(median "${theirs[@]}")
  b=$(median "${ours[@]}")
  r=$(ratio "$b" "$a")
  printf '%-34s %9.3f %9.3f %7sx\n' "one component, 7z, $count core(s)" "$a" "$b" "$r"
  awk -v r="$r" 'BEGIN { exit !(r <= 1.2) }' || failed=1
done
cpus=""

printf '\nGoal: ratio (purge / rm -rf) at most 1.2. Load after the run: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# A missed goal is reported, not an error: the figures are the result.
if ((failed)); then echo "Goal missed."; else echo "Goals met."; fi
