#!/usr/bin/env bash
# Uninstalling a product: the maintenance tool's `purge` (every component removed headless, then the
# target directory) beside `rm -rf` of the same tree. The installation is that of bench/install.sh's
# one-component product (7z; see bench/productlib.sh for its size and the user both run as), made once
# and copied back before each run, so both sides remove the same files from the same place.
# Our figure is the whole run of the maintenance tool: start, reading the record and the stored
# operations, undoing them and removing what is left. Goal: a ratio (purge / rm -rf) of at most 1.5.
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

printf '\nUninstalling %s (%s, %d files) as %s, median of %d runs (seconds)\n' "$target" "$size" "$entries" \
  "$([ "$(id -u)" = 0 ] && echo nobody || id -un)" "$runs"
printf '%-34s %9s %9s %8s\n' installation "rm -rf" purge ratio
printf '%-34s %9.3f %9.3f %7sx\n' "one component, 7z" "$a" "$b" "$(ratio "$b" "$a")"
printf '\nGoal: ratio (purge / rm -rf) at most 1.5.\n'
