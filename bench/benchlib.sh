# Shared by the bench scripts: builds the release bench program and times commands.
# Source it; it sets $bench (the program) and $work (a scratch directory removed on exit).

# As root, an installation writes its desktop entries and icons into the machine's data directory:
# the script runs again in a mount namespace of its own where /usr/local/share is an empty memory
# file system, which goes with the script.
if [ "$(id -u)" = 0 ] && [ -z "${OMBRIX_BENCH_PRIVATE_DATA:-}" ]; then
  export OMBRIX_BENCH_PRIVATE_DATA=1
  exec unshare --mount --propagation private -- bash -c \
    'mount -t tmpfs -o mode=0755 none /usr/local/share && exec bash "$0" "$@"' "$0" "$@"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${OMBRIX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${OMBRIX_BENCH_RUNS:-5}

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF \
  -DOMBRIX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target ombrixbench >/dev/null
bench="$build/bench/ombrixbench"

# On disk beside the build, not in a RAM-backed /tmp, so that both sides pay for real writes.
work=$(mktemp -d "${OMBRIX_BENCH_DIR:-$build}/bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# make_file PATH MIB: a file of random bytes, read once so that every run starts with it cached.
make_file() {
  head -c "$(($2 * 1024 * 1024))" /dev/urandom >"$1"
  cat "$1" >/dev/null
}

# best_seconds TARGET CMD...: the shortest of $runs runs of CMD; TARGET is removed before each run.
best_seconds() {
  local target=$1 best="" start end t
  shift
  for _ in $(seq "$runs"); do
    rm -f "$target"
    sync
    start=$(date +%s.%N)
    "$@"
    sync
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    best=$(awk -v t="$t" -v b="$best" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  printf '%.3f' "$best"
}

now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# timed PREPARE CMD...: runs PREPARE (untimed), syncs, then times CMD; prints seconds. CMD must
# succeed: a failed run is no figure.
timed() {
  local prepare=$1 start end
  shift
  "$prepare" || return 1
  sync
  start=$(now)
  if ! "$@" >"$work/last-run.log" 2>&1; then
    echo "failed: $*" >&2
    tail -n 20 "$work/last-run.log" >&2
    return 1
  fi
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1e9 }'
}

# report LABEL SECONDS CP_SECONDS
report() {
  printf '%-44s %8.3f s   cp %8.3f s   ratio %5.2fx\n' "$1" "$2" "$3" "$(awk -v a="$2" -v b="$3" 'BEGIN { print a / b }')"
}

# serve_directory ROOT PROBE: serves ROOT over HTTP on a free port of 127.0.0.1 with nginx (python3's
# http.server where nginx is missing), waits until PROBE (a path below ROOT) answers and sets $port,
# $server_pid and $server_name. The caller stops the server by $server_pid.
serve_directory() {
  local root=$1 probe=$2
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  if command -v nginx >/dev/null; then
    server_name=nginx
    mkdir -p "$work/nginx/tmp"
    cat >"$work/nginx/nginx.conf" <<CONF
user root;
master_process off;
worker_processes 1;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  client_body_temp_path $work/nginx/tmp;
  proxy_temp_path $work/nginx/tmp;
  fastcgi_temp_path $work/nginx/tmp;
  uwsgi_temp_path $work/nginx/tmp;
  scgi_temp_path $work/nginx/tmp;
  keepalive_requests 100000;
  server { listen 127.0.0.1:$port; root $root; }
}
CONF
    nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g "daemon off; pid $work/nginx/nginx.pid;" &
  else
    server_name="python3 http.server"
    python3 -m http.server --bind 127.0.0.1 --directory "$root" "$port" >/dev/null 2>&1 &
  fi
  server_pid=$!
  for _ in $(seq 100); do
    curl -sf -o /dev/null "http://127.0.0.1:$port/$probe" && return 0
    python3 -c 'import time; time.sleep(0.05)'
  done
  echo "the server on port $port does not answer" >&2
  return 1
}

# write_tree_index FILE: an Updates.xml of 5,000 components in groups of 50, each with up to three
# dependencies on earlier components, the same on every call.
write_tree_index() {
  python3 - "$1" <<'PY'
import random, sys
random.seed(7)
with open(sys.argv[1], "w") as f:
    f.write('<Updates><ApplicationName>{AnyApplication}</ApplicationName>'
            '<ApplicationVersion>1.0</ApplicationVersion>\n')
    for i in range(5000):
        name = f"org.example.g{i // 50}.c{i}" if i % 50 else f"org.example.g{i // 50}"
        deps = sorted({f"org.example.g{j // 50}.c{j}" if j % 50 else f"org.example.g{j // 50}"
                       for j in random.sample(range(i), min(i, 3))})
        f.write(f'<PackageUpdate><Name>{name}</Name><DisplayName>Component {i}</DisplayName>'
                f'<Description>Component number {i}</Description><Version>1.0.{i}</Version>'
                f'<ReleaseDate>2024-05-31</ReleaseDate><Dependencies>{", ".join(deps)}</Dependencies>'
                f'<UpdateFile CompressedSize="{i * 100}" UncompressedSize="{i * 300}"/>'
                f'<SHA1>0123456789abcdef0123456789abcdef01234567</SHA1></PackageUpdate>\n')
    f.write('</Updates>\n')
PY
}
