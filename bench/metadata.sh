#!/usr/bin/env bash
# Metadata fetch of one repository with many packages (OMBRIX_BENCH_PACKAGES, default 5000), served by
# nginx on 127.0.0.1, through the metadata job (bench/metadatabench):
#   cold  an empty cache: the index and every meta archive are downloaded, checked, unpacked and
#         moved into the cache; beside `curl` fetching the same files (in parallel, one process) plus
#         `bsdtar -xf` of every archive (as many at once as there are cores). Goal: within 2x.
#   warm  the same fetch again with the cache filled: only the index is downloaded. Goal: at most 0.1x
#         of the cold fetch.
# OBX_METADATA_SIZE (archives per download batch) passes through to the job. Each figure is the best of
# OMBRIX_BENCH_RUNS runs (default 5). The repository is kept in OMBRIX_BENCH_DATA (default
# build-bench/metadata-data) for the next run.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

packages=${OMBRIX_BENCH_PACKAGES:-5000}
cmake --build "$build" --target metadatabench >/dev/null
metadatabench="$build/bench/metadatabench"
command -v curl >/dev/null || { echo "curl is needed" >&2; exit 1; }

data="${OMBRIX_BENCH_DATA:-"$build/metadata-data"}/v2-$packages"
if [ ! -f "$data/done" ]; then
  echo "Making the repository (once) in $data ..."
  rm -rf "$data"
  mkdir -p "$data/www/repo"
  "$metadatabench" generate "$data/www/repo" "$packages"
  touch "$data/done"
fi

# The server, stopped by its process id on exit.
server_pid=""
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
serve_directory "$data/www" repo/Updates.xml
url="http://127.0.0.1:$port/repo"

# The reference: the same files with curl, then every archive unpacked with bsdtar.
curl_config="$work/curl.conf"
{
  printf 'url = "%s/Updates.xml"\noutput = "%s/ref/Updates.xml"\n' "$url" "$work"
  grep -o '<Name>[^<]*</Name>' "$data/www/repo/Updates.xml" | sed 's/<[^>]*>//g' | while read -r name; do
    printf 'url = "%s/%s/1.0meta.7z"\noutput = "%s/ref/%s-1.0meta.7z"\n' "$url" "$name" "$work" "$name"
  done
} >"$curl_config"
reference_once() {
  curl -sf --no-progress-meter --parallel --parallel-max 50 --create-dirs -K "$curl_config"
  find "$work/ref" -maxdepth 1 -name '*.7z' -print0 | xargs -0 -P "$(nproc)" -n 64 sh -c \
    'for a; do bsdtar -xf "$a" -C "$0" || exit 1; done' "$work/ref/x"
}

best() { sort -g | head -n 1; }
cold=$(for _ in $(seq "$runs"); do
  rm -rf "$work/cache"
  sync
  "$metadatabench" fetch "$url" "$work/cache"
done | best)
warm=$(for _ in $(seq "$runs"); do "$metadatabench" fetch "$url" "$work/cache"; done | best)
reference=$(for _ in $(seq "$runs"); do
  rm -rf "$work/ref"
  mkdir -p "$work/ref/x"
  sync
  start=$(date +%s.%N)
  reference_once
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
done | best)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-44s %8.3f s   curl+bsdtar %8.3f s   ratio %5.2fx (goal <= 2x)\n' \
  "metadata of $packages packages, cold cache" "$cold" "$reference" "$(ratio "$cold" "$reference")"
printf '%-44s %8.3f s   cold fetch %8.3f s   ratio %5.2fx (goal <= 0.1x)\n' \
  "metadata of $packages packages, warm cache" "$warm" "$cold" "$(ratio "$warm" "$cold")"
