# Shared by bench/install.sh and bench/uninstall.sh: a product of realistic size, its offline
# installers, an ordinary user to run them as, and a target directory on disk. Source it after
# benchlib.sh.
#
# The product's data (OMBRIX_BENCH_MIB of mixed data, default 128, and OMBRIX_BENCH_FILES small
# files, default 5000; OMBRIX_BENCH_FULL=1 sets 1024 and 20000) lies in four module directories.
# It is packed once with bsdtar, into OMBRIX_BENCH_DATA (default build-bench/install-data):
#   one.tar.xz, one.7z     all four modules in one archive (a product of one component)
#   module0.7z..module3.7z one module each (a product of four components)
# make_installer builds an offline installer around these very archives with the example's build
# program, so the installer and the reference tool unpack the same bytes.
#
# As root, the installers and the reference tools run as nobody (setpriv), like an end user: neither
# side then pays for restoring owners, and nothing the product writes reaches the system's
# directories. HOME points into the scratch directory.

if [ "${OMBRIX_BENCH_FULL:-0}" = 1 ]; then
  mib=${OMBRIX_BENCH_MIB:-1024}
  files=${OMBRIX_BENCH_FILES:-20000}
else
  mib=${OMBRIX_BENCH_MIB:-128}
  files=${OMBRIX_BENCH_FILES:-5000}
fi

cmake --build "$build" --target ombrixbase buildexample >/dev/null
base="$build/app/ombrixbase"
buildexample="$build/examples/buildexample"

# With $cpus set (a taskset list), what runs as the user runs pinned to those cores.
cpus=""
as_user() {
  local pin=()
  [ -z "$cpus" ] || pin=(taskset -c "$cpus")
  if [ "$(id -u)" = 0 ]; then "${pin[@]}" setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "${pin[@]}" "$@"; fi
}

data="${OMBRIX_BENCH_DATA:-"$build/install-data"}/v1-$mib-$files"
if [ ! -f "$data/done" ]; then
  echo "Making the product's archives (once) in $data ..."
  rm -rf "$data"
  mkdir -p "$data/tree"
  python3 - "$data/tree" "$mib" "$files" <<'PY'
import os, random, sys
root, mib, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(20261216)
words = [b'install', b'component', b'operation', b'archive', b'target', b'value', b'static', b'return']
text = b''.join(b'%08d step %d of component %d\n' % (i, rng.randint(0, 99), rng.randint(0, 999))
                for i in range(50000))
blocks = [os.urandom(4096) for _ in range(64)]
for module in range(4):
    top = os.path.join(root, 'module%d' % module)
    # Small files: documentation, translations, sources; 100 bytes to 8 KiB, 250 per directory.
    for i in range(files // 4):
        d = os.path.join(top, 'share', 'doc%02d' % (i // 250))
        os.makedirs(d, exist_ok=True)
        size = rng.randint(100, 8192)
        with open(os.path.join(d, 'page%05d.txt' % i), 'wb') as f:
            f.write(b' '.join(rng.choice(words) for _ in range(size // 6 + 1))[:size])
    # Mixed data: a third random (media, compressed assets), a third text, a third binaries with
    # repeated blocks; files from 256 KiB to 8 MiB.
    left = mib * 1024 * 1024 // 4
    n = 0
    while left > 0:
        size = min(left, rng.randint(256 * 1024, 8 * 1024 * 1024))
        left -= size
        d = os.path.join(top, 'lib', 'part%02d' % (n % 8))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, 'blob%04d.bin' % n), 'wb') as f:
            kind = n % 3
            while size > 0:
                chunk = os.urandom(min(size, 1 << 20)) if kind == 0 else text if kind == 1 else rng.choice(blocks)
                f.write(chunk[:size])
                size -= min(size, len(chunk))
        n += 1
PY
  bsdtar -cJf "$data/one.tar.xz" --options "xz:threads=$(nproc)" -C "$data/tree" module0 module1 module2 module3
  bsdtar -cf "$data/one.7z" --format 7zip -C "$data/tree" module0 module1 module2 module3
  for i in 0 1 2 3; do
    bsdtar -cf "$data/module$i.7z" --format 7zip -C "$data/tree" "module$i"
  done
  rm -rf "$data/tree"
  touch "$data/done"
fi

# The target lies five components deep, on disk, in a directory the ordinary user owns:
# /var/tmp/ombrix-bench.XXXXXX/opt/Product.
target_base=$(mktemp -d /var/tmp/ombrix-bench.XXXXXX)
trap 'rm -rf "$work" "$target_base"' EXIT
chmod 0755 "$target_base"
mkdir -p "$target_base/opt" "$target_base/home"
target="$target_base/opt/Product"
export HOME="$target_base/home" XDG_DATA_HOME="$target_base/home/.local/share"
export XDG_CONFIG_HOME="$target_base/home/.config" QT_QPA_PLATFORM=offscreen
[ "$(id -u)" = 0 ] && chown 65534:65534 "$target_base/opt" "$target_base/home"
installers="$target_base/installers"
mkdir -p "$installers"

# make_installer [--script FILE] NAME ARCHIVE...: an offline installer "$installers/NAME" with one
# default component per archive (com.bench.c0, com.bench.c1, ...), each holding its archive as it is
# and, with --script, the component script FILE.
make_installer() {
  local script="" script_line="" i=0
  if [ "$1" = --script ]; then
    script=$2 script_line="    <Script>installscript.qs</Script>"
    shift 2
  fi
  local name=$1 source="$work/$1"
  shift
  mkdir -p "$source/config" "$source/packages"
  cat >"$source/config/config.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Installer>
    <Name>Bench Product</Name>
    <Version>1.0.0</Version>
    <Title>Bench Product Installer</Title>
    <Publisher>Bench</Publisher>
    <TargetDir>@HomeDir@/BenchProduct</TargetDir>
    <MaintenanceToolName>BenchMaintenance</MaintenanceToolName>
</Installer>
EOF
  for archive in "$@"; do
    mkdir -p "$source/packages/com.bench.c$i/meta" "$source/packages/com.bench.c$i/data"
    cat >"$source/packages/com.bench.c$i/meta/package.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Package>
    <DisplayName>Module $i</DisplayName>
    <Description>Part $i of the bench product.</Description>
    <Version>1.0</Version>
    <ReleaseDate>2026-12-01</ReleaseDate>
    <Default>true</Default>
$script_line
</Package>
EOF
    [ -z "$script" ] || cp "$script" "$source/packages/com.bench.c$i/meta/installscript.qs"
    # A hard link where possible: the build program takes a regular file that is an archive as it is.
    ln "$archive" "$source/packages/com.bench.c$i/data/" 2>/dev/null || cp "$archive" "$source/packages/com.bench.c$i/data/"
    i=$((i + 1))
  done
  if ! "$buildexample" installer "$source/config/config.xml" "$source/packages" "$base" \
    "$installers/$name" >"$work/$name.log" 2>&1; then
    cat "$work/$name.log" >&2
    return 1
  fi
}

# fresh_target: an empty target directory owned by the user the product runs as.
fresh_target() {
  rm -rf "$target"
  as_user mkdir "$target"
}

# install_product INSTALLER [OPTION...]: a headless, unattended install of the default components.
install_product() {
  local installer=$1
  shift
  as_user "$installer" install --root "$target" --accept-licenses --confirm-command --default-answer "$@"
}
