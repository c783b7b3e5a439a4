#!/usr/bin/env bash
# Online installation of one component whose data is one tar.xz, from a repository served by nginx
# (python3 -m http.server where nginx is missing) on 127.0.0.1, headless and unattended, beside the
# same work done by hand: `curl` of the archive, `sha1sum` of it and `bsdtar -xf` into the target, one
# after the other. The product is bench/productlib.sh's (OMBRIX_BENCH_MIB of mixed data, default 128;
# OMBRIX_BENCH_FULL=1 for 1 GiB of data). Both sides are pinned with taskset to 1, 2 and 4 cores (as
# many as the machine has) and run OMBRIX_BENCH_RUNS times (default 5), alternating; the medians of the
# wall times and of the peak resident memory (/usr/bin/time) are printed.
# Goals: a ratio (ours / reference) of at most 1.1 and a peak memory under 64 MiB.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
source "$(dirname "$0")/productlib.sh"

command -v curl >/dev/null || { echo "curl is needed" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed" >&2; exit 1; }

# The repository: one component holding the archive as it is.
packages="$work/online-packages"
mkdir -p "$packages/com.bench.c0/meta" "$packages/com.bench.c0/data" "$work/empty"
cat >"$packages/com.bench.c0/meta/package.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Package>
    <DisplayName>Module 0</DisplayName>
    <Description>The whole bench product.</Description>
    <Version>1.0</Version>
    <ReleaseDate>2026-12-01</ReleaseDate>
    <Default>true</Default>
</Package>
EOF
ln "$data/one.tar.xz" "$packages/com.bench.c0/data/" 2>/dev/null || cp "$data/one.tar.xz" "$packages/com.bench.c0/data/"
www="$work/www"
mkdir -p "$www"
"$buildexample" repository "$www/repo" "$packages" >"$work/repository.log" 2>&1 || { cat "$work/repository.log" >&2; exit 1; }
archive_path=$(cd "$www/repo" && find . -name '*one.tar.xz' | head -n 1)
archive_path=${archive_path#./}
[ -n "$archive_path" ] || { echo "the repository holds no archive" >&2; exit 1; }
chmod -R a+rX "$www"

# The server, stopped by its process id on exit.
server_pid=""
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$work" "$target_base"' EXIT
serve_directory "$www" repo/Updates.xml
url="http://127.0.0.1:$port/repo"

# The online installer, with the repository in its configuration.
mkdir -p "$work/online-config"
cat >"$work/online-config/config.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Installer>
    <Name>Bench Product</Name>
    <Version>1.0.0</Version>
    <Title>Bench Product Online Installer</Title>
    <Publisher>Bench</Publisher>
    <TargetDir>@HomeDir@/BenchProduct</TargetDir>
    <MaintenanceToolName>BenchMaintenance</MaintenanceToolName>
    <RemoteRepositories>
        <Repository><Url>$url</Url></Repository>
    </RemoteRepositories>
</Installer>
EOF
installer="$installers/online"
"$buildexample" online-installer "$work/online-config/config.xml" "$work/empty" "$base" "$installer" \
  >"$work/installer.log" 2>&1 || { cat "$work/installer.log" >&2; exit 1; }

downloads="$target_base/downloads"
mkdir -p "$downloads"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$downloads"
cat >"$installers/reference" <<'EOF'
#!/bin/sh
# curl, then sha1sum, then bsdtar: what the installer does, by hand.
set -e
curl -sf -o "$3/archive.tar.xz" "$1"
sha1sum "$3/archive.tar.xz" >/dev/null
bsdtar -xf "$3/archive.tar.xz" -C "$2"
rm -f "$3/archive.tar.xz"
EOF
chmod 0755 "$installers/reference"

# measure CORES CMD...: runs CMD pinned to the first CORES cores in a fresh target; prints
# "seconds peak-KiB". The metadata cache of the user is removed first, so every run fetches it.
measure() {
  local cores=$1 start end
  shift
  fresh_target
  rm -rf "$HOME/.cache" "$downloads"/*
  sync
  start=$(now)
  if ! /usr/bin/time -f '%M' -o "$work/time.out" taskset -c "0-$((cores - 1))" "$@" >"$work/last-run.log" 2>&1; then
    echo "failed: $*" >&2
    tail -n 20 "$work/last-run.log" >&2
    return 1
  fi
  end=$(now)
  awk -v s="$start" -v e="$end" -v m="$(tail -n 1 "$work/time.out")" 'BEGIN { printf "%.3f %d\n", (e - s) / 1e9, m }'
}

as_user_prefix=()
[ "$(id -u)" = 0 ] && as_user_prefix=(setpriv --reuid=65534 --regid=65534 --clear-groups)
ours=("${as_user_prefix[@]}" "$installer" install --root "$target" --accept-licenses --confirm-command
  --default-answer)
reference=("${as_user_prefix[@]}" "$installers/reference" "$url/$archive_path" "$target" "$downloads")

printf '\nOnline install of one component, %s tar.xz from %s on 127.0.0.1, median of %d runs\n' \
  "$(du -h "$data/one.tar.xz" | cut -f1)" "$server_name" "$runs"
printf '%-6s %-28s %9s %9s %8s %12s %12s\n' cores reference "ref. (s)" "ours (s)" ratio "ref. peak" "our peak"
cores_available=$(nproc)
for cores in 1 2 4; do
  [ "$cores" -le "$cores_available" ] || continue
  a=() b=() am=() bm=()
  measure "$cores" "${ours[@]}" >/dev/null # warm-up, and a check that it works
  for ((i = 0; i < runs; i++)); do
    for side in $( ((i % 2)) && echo ours reference || echo reference ours); do
      if [ "$side" = ours ]; then
        result=$(measure "$cores" "${ours[@]}")
        b+=("${result% *}") bm+=("${result#* }")
      else
        result=$(measure "$cores" "${reference[@]}")
        a+=("${result% *}") am+=("${result#* }")
      fi
    done
  done
  ref=$(median "${a[@]}")
  our=$(median "${b[@]}")
  printf '%-6s %-28s %9.3f %9.3f %7sx %8.1f MiB %8.1f MiB   (goal <= 1.1x, < 64 MiB)\n' "$cores" \
    "curl+sha1sum+bsdtar" "$ref" "$our" "$(ratio "$our" "$ref")" \
    "$(awk -v k="$(median "${am[@]}")" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$(median "${bm[@]}")" 'BEGIN { print k / 1024 }')"
done
