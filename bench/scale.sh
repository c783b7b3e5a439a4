#!/usr/bin/env bash
# Cost that grows with the number of components, side by side with reference tools. Products of
# OMBRIX_BENCH_SCALE_SMALL (default 500) and OMBRIX_BENCH_SCALE_LARGE (default 5,000) tiny
# components, each one archive of one small file, built with the example's build program:
#   install: the offline installer, headless, into an empty target, beside `bsdtar -xf` of the same
#     component archives one after the other into one target. Goals: within 2x at the large size,
#     and the large figure within 12x of the small one (ten times the components).
#   install on 1, 2 and 4 cores: the large offline installer, headless, pinned with taskset to that
#     many cores, beside one `bsdtar -xf` (pinned alike) of one archive that holds every component's
#     file. Goals: within 12x at each count, and 4 cores never slower than 1.
#   remove: the maintenance tool's `remove` of half of the large installation's components, beside
#     `rm` of their files. Goal: within 3.5x.
#   list: the maintenance tool's `list` on the large installation, beside a bare QXmlStreamReader
#     pass over its components.xml (bench/xmlpass.cpp). Goal: within 5x.
# Release build; each figure is the median of OMBRIX_BENCH_RUNS (default 3 here) runs per side,
# alternating. Both sides run as the calling user; HOME lies in the scratch directory.
set -euo pipefail
export OMBRIX_BENCH_RUNS=${OMBRIX_BENCH_RUNS:-3}
source "$(dirname "$0")/benchlib.sh"

cmake --build "$build" --target ombrixbase buildexample xmlpassbench >/dev/null
base="$build/app/ombrixbase"
buildexample="$build/examples/buildexample"
xmlpass="$build/bench/xmlpassbench"
small=${OMBRIX_BENCH_SCALE_SMALL:-500}
large=${OMBRIX_BENCH_SCALE_LARGE:-5000}

export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
target="$work/target"

# make_product COUNT: the archives ($work/pN/archives/cNNNNN.tar.gz, one file
# files/cNNNNN.txt each), one archive of all their files ($work/pN/all.tar.gz) and the offline
# installer $work/pN/installer of COUNT default components.
make_product() {
  local count=$1 dir="$work/p$1"
  mkdir -p "$dir/config"
  cat >"$dir/config/config.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Installer>
    <Name>Scale Product</Name>
    <Version>1.0.0</Version>
    <Title>Scale Product Installer</Title>
    <Publisher>Bench</Publisher>
    <TargetDir>@HomeDir@/ScaleProduct</TargetDir>
    <MaintenanceToolName>ScaleMaintenance</MaintenanceToolName>
</Installer>
EOF
  python3 - "$dir" "$count" <<'PY'
import io, os, sys, tarfile
root, count = sys.argv[1], int(sys.argv[2])
os.makedirs(os.path.join(root, 'archives'))
for i in range(count):
    name = 'c%05d' % i
    body = (('Component %d of the scale product.\n' % i) * 4).encode()
    archive = os.path.join(root, 'archives', name + '.tar.gz')
    with tarfile.open(archive, 'w:gz', format=tarfile.PAX_FORMAT) as tar:
        info = tarfile.TarInfo('files/%s.txt' % name)
        info.size, info.mode, info.mtime = len(body), 0o644, 1796083200
        tar.addfile(info, io.BytesIO(body))
    meta = os.path.join(root, 'packages', 'com.scale.' + name, 'meta')
    data = os.path.join(root, 'packages', 'com.scale.' + name, 'data')
    os.makedirs(meta)
    os.makedirs(data)
    with open(os.path.join(meta, 'package.xml'), 'w') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<Package>\n'
                '    <DisplayName>Component %d</DisplayName>\n    <Description>Part %d.</Description>\n'
                '    <Version>1.0</Version>\n    <ReleaseDate>2026-12-01</ReleaseDate>\n'
                '    <Default>true</Default>\n</Package>\n' % (i, i))
    os.link(archive, os.path.join(data, name + '.tar.gz'))
with tarfile.open(os.path.join(root, 'all.tar.gz'), 'w:gz', format=tarfile.PAX_FORMAT) as tar:
    for i in range(count):
        name = 'c%05d' % i
        body = (('Component %d of the scale product.\n' % i) * 4).encode()
        info = tarfile.TarInfo('files/%s.txt' % name)
        info.size, info.mode, info.mtime = len(body), 0o644, 1796083200
        tar.addfile(info, io.BytesIO(body))
PY
  if ! "$buildexample" installer "$dir/config/config.xml" "$dir/packages" "$base" "$dir/installer" \
    >"$dir/build.log" 2>&1; then
    tail -n 20 "$dir/build.log" >&2
    return 1
  fi
}

cat >"$work/bsdtar-each" <<'EOF'
#!/bin/sh
target=$1
shift
for archive; do bsdtar -xf "$archive" -C "$target" || exit 1; done
EOF
chmod 0755 "$work/bsdtar-each"

fresh_target() { rm -rf "$target" && mkdir "$target"; }
install_product() {
  "$1" install --root "$target" --accept-licenses --confirm-command --default-answer
}
count_files() { find "$target/files" -type f 2>/dev/null | wc -l; }

# pair PREPARE "REFERENCE..." "OURS...": medians of both sides into $reference_s and $ours_s.
pair() {
  local prepare=$1 a=() b=() i
  local -a reference ours
  read -r -a reference <<<"$2"
  read -r -a ours <<<"$3"
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      b+=("$(timed "$prepare" "${ours[@]}")")
      a+=("$(timed "$prepare" "${reference[@]}")")
    else
      a+=("$(timed "$prepare" "${reference[@]}")")
      b+=("$(timed "$prepare" "${ours[@]}")")
    fi
  done
  reference_s=$(median "${a[@]}")
  ours_s=$(median "${b[@]}")
}

failed=0
# row LABEL REFERENCE_LABEL GOAL: prints the last pair with its ratio against the goal (a factor).
row() {
  local r
  r=$(ratio "$ours_s" "$reference_s")
  printf '%-34s %-30s %9.3f %9.3f %8sx   goal <= %sx\n' "$1" "$2" "$reference_s" "$ours_s" "$r" "$3"
  awk -v r="$r" -v g="$3" 'BEGIN { exit !(r <= g) }' || { echo "  ^ over the goal"; failed=1; }
}

echo "Making products of $small and $large components ..." >&2
make_product "$small"
make_product "$large"

printf '\nScale: median of %d runs (seconds); load %s\n' "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %-30s %9s %9s %9s\n' case reference "ref. (s)" "ours (s)" ratio

declare -A installed
for count in "$small" "$large"; do
  archives=("$work/p$count/archives"/*.tar.gz)
  # Both sides must leave every component's file before anything is timed.
  timed fresh_target install_product "$work/p$count/installer" >/dev/null
  [ "$(count_files)" = "$count" ] || { echo "install left $(count_files) of $count files" >&2; exit 1; }
  pair fresh_target "$work/bsdtar-each $target ${archives[*]}" "install_product $work/p$count/installer"
  installed[$count]=$ours_s
  row "install, $count components" "bsdtar -xf, one by one" 2
done
growth=$(ratio "${installed[$large]}" "${installed[$small]}")
printf '%-34s %-30s %9.3f %9.3f %8sx   goal <= 12x\n' "install, $large against $small" "(ours at $small)" \
  "${installed[$small]}" "${installed[$large]}" "$growth"
awk -v r="$growth" 'BEGIN { exit !(r <= 12) }' || { echo "  ^ over the goal"; failed=1; }

# The large product on 1, 2 and 4 cores against one extraction of all its files.
declare -A pinned
for cores in 1 2 4; do
  if ((cores > $(nproc))); then
    echo "install on $cores cores: skipped, $(nproc) cores here" >&2
    continue
  fi
  pin="taskset -c 0-$((cores - 1))"
  pair fresh_target "$pin bsdtar -xf $work/p$large/all.tar.gz -C $target" \
    "$pin $work/p$large/installer install --root $target --accept-licenses --confirm-command --default-answer"
  [ "$(count_files)" = "$large" ] || { echo "install on $cores cores left $(count_files) files" >&2; exit 1; }
  pinned[$cores]=$ours_s
  row "install, $large on $cores core(s)" "one bsdtar -xf of all files" 12
done
if [ -n "${pinned[1]:-}" ] && [ -n "${pinned[4]:-}" ]; then
  cores_ratio=$(ratio "${pinned[4]}" "${pinned[1]}")
  printf '%-34s %-30s %9.3f %9.3f %8sx   goal <= 1x\n' "install, $large on 4 against 1 core" "(ours on 1 core)" \
    "${pinned[1]}" "${pinned[4]}" "$cores_ratio"
  awk -v r="$cores_ratio" 'BEGIN { exit !(r <= 1) }' || { echo "  ^ over the goal"; failed=1; }
fi

# The large installation, kept and copied back before each removal.
pristine="$work/pristine"
timed fresh_target install_product "$work/p$large/installer" >/dev/null
cp -a "$target" "$pristine"
tool="$target/ScaleMaintenance"
half=$((large / 2))
names=()
files=()
for ((i = 0; i < half; i++)); do
  names+=("$(printf 'com.scale.c%05d' "$i")")
  files+=("$(printf '%s/files/c%05d.txt' "$target" "$i")")
done
restored() { rm -rf "$target" && cp -a "$pristine" "$target"; }
remove_half() { "$tool" remove "${names[@]}" --confirm-command --default-answer; }
timed restored remove_half >/dev/null
left=$(count_files)
listed=$("$tool" list 2>/dev/null | grep -c '<package ' || true)
if [ "$left" != $((large - half)) ] || [ "$listed" != $((large - half)) ]; then
  echo "remove of $half left $left files and lists $listed components, not $((large - half))" >&2
  exit 1
fi
pair restored "rm -f ${files[*]}" remove_half
row "remove $half of $large" "rm of their files" 3.5

# Listing the large installation against one XML pass over its record.
restored
listed=$("$tool" list 2>/dev/null | grep -c '<package ' || true)
[ "$listed" = "$large" ] || { echo "list printed $listed of $large components" >&2; exit 1; }
[ "$("$xmlpass" "$target/components.xml")" = "$large" ] || { echo "xmlpassbench miscounted" >&2; exit 1; }
nothing() { :; }
pair nothing "$xmlpass $target/components.xml" "$tool list"
row "list, $large components" "QXmlStreamReader pass" 5

printf '\nLoad after the run: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# A missed goal is reported, not an error: the figures are the result.
if ((failed)); then echo "Goal missed."; else echo "Goals met."; fi
