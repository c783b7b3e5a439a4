#!/usr/bin/env bash
# Extraction through the privileged helper: an unprivileged client (bench/helperbench as nobody)
# streams the archive to a helper running as root, which writes into a directory only root may
# write; beside it the local extraction as root of the same archive (bench/extractbench). The data
# is the install benchmark's product (bench/productlib.sh: 128 MiB mixed plus 5,000 small files in
# one.tar.xz and one.7z). The helper is started by hand in debug mode, as root, once for all runs.
# Goals: a wall-time ratio (helper / local) of at most 1.3, and the client's CPU time at most a
# quarter of the helper's (client / helper CPU, the helper's read from /proc for each run).
# Each archive runs OMBRIX_BENCH_RUNS times (default 5) per side, alternating, after one warm-up;
# medians are printed.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
source "$(dirname "$0")/productlib.sh"

if [ "$(id -u)" != 0 ]; then
  echo "bench/helper.sh runs as root: the helper writes as root for an unprivileged client" >&2
  exit 1
fi
cmake --build "$build" --target extractbench helperbench >/dev/null
extractbench="$build/bench/extractbench"
helperbench="$build/bench/helperbench"

# The helper's socket lies in a directory of the invoking user (nobody), who alone may connect.
socket_dir=$(mktemp -d /tmp/ombrix-helper-bench.XXXXXX)
chmod 0755 "$socket_dir"
chown 65534:65534 "$socket_dir"
socket="$socket_dir/socket"
key=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
"$base" --start-server "DEBUG,$socket,$key" >"$work/helper.log" 2>&1 &
helper_pid=$!
trap 'kill "$helper_pid" 2>/dev/null; rm -rf "$work" "$socket_dir"' EXIT
for _ in $(seq 200); do [ -S "$socket" ] && break; python3 -c 'import time; time.sleep(0.05)'; done
[ -S "$socket" ] || { echo "the helper does not listen" >&2; cat "$work/helper.log" >&2; exit 1; }

target="$work/root-only/opt/Product"
mkdir -p "$work/root-only"
chmod 0755 "$work" "$work/root-only"
now() { date +%s%N; }
ticks=$(getconf CLK_TCK)
# CPU seconds the helper has used so far (user and system, its threads included).
helper_cpu() { awk -v t="$ticks" '{ printf "%.3f\n", ($14 + $15) / t }' "/proc/$helper_pid/stat"; }

# One local extraction as root; prints seconds.
local_run() {
  rm -rf "$target"
  sync
  local start end
  start=$(now)
  "$extractbench" "$1" "$target" "$2" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e9 }'
}

# One extraction through the helper by nobody; prints seconds, client CPU and helper CPU.
helper_run() {
  rm -rf "$target"
  sync
  local start end before after client
  before=$(helper_cpu)
  start=$(now)
  client=$(printf '%s\n' "$key" | setpriv --reuid=65534 --regid=65534 --clear-groups "$helperbench" "$socket" "$1" "$target" "$2")
  end=$(now)
  after=$(helper_cpu)
  awk -v s="$start" -v e="$end" -v c="$client" -v b="$before" -v a="$after" \
    'BEGIN { printf "%.3f %.3f %.3f\n", (e - s) / 1e9, c, a - b }'
}

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

printf '\nExtraction into a root-only directory, median of %d runs (seconds); %d MiB mixed data and %d small files\n' \
  "$runs" "$mib" "$files"
printf '%-12s %8s %8s %7s %11s %11s %9s\n' archive local helper ratio "client CPU" "helper CPU" "CPU ratio"
for name in one.tar.xz one.7z; do
  archive="$data/$name"
  members=$(bsdtar -tf "$archive" | wc -l)
  local_run "$archive" "$members" >/dev/null
  helper_run "$archive" "$members" >/dev/null
  [ "$(find "$target" -type f | wc -l)" -ge "$files" ] || { echo "$name: the helper's extraction is incomplete" >&2; exit 1; }
  [ -z "$(find "$target" ! -user root -print -quit)" ] || { echo "$name: files not owned by root" >&2; exit 1; }
  ours=() walls=() clients=() helpers=()
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      read -r w c h < <(helper_run "$archive" "$members")
      ours+=("$(local_run "$archive" "$members")")
    else
      ours+=("$(local_run "$archive" "$members")")
      read -r w c h < <(helper_run "$archive" "$members")
    fi
    walls+=("$w") clients+=("$c") helpers+=("$h")
  done
  a=$(median "${ours[@]}")
  b=$(median "${walls[@]}")
  c=$(median "${clients[@]}")
  h=$(median "${helpers[@]}")
  printf '%-12s %8.3f %8.3f %7.3f %11.3f %11.3f %9.3f\n' "$name" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { print b / a }')" "$c" "$h" "$(awk -v c="$c" -v h="$h" 'BEGIN { print (h > 0) ? c / h : 0 }')"
done
rm -rf "$target"
printf '\nGoals: ratio (helper / local) at most 1.3; CPU ratio (client / helper) at most 0.25.\n'
