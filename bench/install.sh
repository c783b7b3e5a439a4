#!/usr/bin/env bash
# Installing a product with an offline installer, headless and unattended, into an empty target,
# beside `bsdtar -xf` of the same archives into an empty target (see bench/productlib.sh for the
# product, its size and the user both run as). Our figure is the whole run of the installer: start,
# reading its payload, unpacking, the record of installed components and writing the maintenance tool.
# Every case runs pinned to 1, 2 and 4 cores (OMBRIX_BENCH_CORES, counts above nproc skipped), both
# sides on the same cores (taskset):
#   one component, tar.xz and 7z: goal a ratio (install / bsdtar -xf) of at most 1.05.
#   four components of a quarter each, 7z: unpacked with one thread (--max-concurrent-operations 1)
#   beside bsdtar on the four archives one after the other, and concurrently (the default) beside four
#   bsdtar processes at once: goal a ratio of at most 1.05 for both, and a speed-up (one thread /
#   concurrent) of at least 0.9 x that of the four bsdtar processes (one by one / at once).
#   writing the maintenance tool of an installation holding 10,000 stored operations, beside `cp` of
#   the executable, unpinned: the ratio is reported, there is no goal.
# Each case runs OMBRIX_BENCH_RUNS times (default 5) per side, alternating, after one warm-up;
# medians are printed. OMBRIX_BENCH_FULL=1 installs about 1 GiB in 20,000 files.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
source "$(dirname "$0")/productlib.sh"

make_installer one-tar.xz "$data/one.tar.xz"
make_installer one-7z "$data/one.7z"
make_installer four-7z "$data"/module{0,1,2,3}.7z

# The references for four archives: one after the other, and all at once.
cat >"$installers/bsdtar-each" <<'EOF'
#!/bin/sh
target=$1
shift
for archive; do bsdtar -xf "$archive" -C "$target" || exit 1; done
EOF
cat >"$installers/bsdtar-together" <<'EOF'
#!/usr/bin/env bash
target=$1 status=0
shift
for archive; do bsdtar -xf "$archive" -C "$target" & done
for archive; do wait -n || status=1; done
exit $status
EOF
chmod 0755 "$installers/bsdtar-each" "$installers/bsdtar-together"

# case_row LABEL ARCHIVES SIZE -- REFERENCE... -- OURS...: median seconds of both sides and the ratio.
case_row() {
  local label=$1 archives=$2 size=$3 reference=() ours=() a=() b=() i
  shift 4
  while [ "$1" != -- ]; do reference+=("$1"); shift; done
  shift
  ours=("$@")
  timed fresh_target as_user "${reference[@]}" >/dev/null
  (cd "$target" && find . ! -type d | sort) >"$work/reference.list"
  timed fresh_target "${ours[@]}" >/dev/null
  (cd "$target" && find . ! -type d | sort) >"$work/ours.list"
  if [ -n "$(comm -23 "$work/reference.list" "$work/ours.list")" ]; then
    echo "$label: the installation lacks files that bsdtar extracted" >&2
    return 1
  fi
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
      b+=("$(timed fresh_target "${ours[@]}")")
      a+=("$(timed fresh_target as_user "${reference[@]}")")
    else
      a+=("$(timed fresh_target as_user "${reference[@]}")")
      b+=("$(timed fresh_target "${ours[@]}")")
    fi
  done
  last_reference=$(median "${a[@]}")
  last_ours=$(median "${b[@]}")
  printf '%-30s %-9s %6s %-26s %9.3f %9.3f %7sx\n' "$label" "$archives" "$size" "${reference_label}" \
    "$last_reference" "$last_ours" "$(ratio "$last_ours" "$last_reference")"
}

size_of() { du -ch "$@" | tail -n 1 | cut -f1; }
four=("$data"/module{0,1,2,3}.7z)
failed=0
# row_goal: notes a ratio over 1.05 for the row just printed.
row_goal() {
  if ! awk -v r="$(ratio "$last_ours" "$last_reference")" 'BEGIN { exit !(r <= 1.05) }'; then
    echo "  ^ ratio over the goal of 1.05"
    failed=1
  fi
}

printf '\nInstalling into %s as %s, median of %d runs (seconds); %d MiB of mixed data and %d small files; load %s\n' \
  "$target" "$([ "$(id -u)" = 0 ] && echo nobody || id -un)" "$runs" "$mib" "$files" "$(cut -d' ' -f1-3 /proc/loadavg)"
summary=()
for count in ${OMBRIX_BENCH_CORES:-1 2 4}; do
  if ((count > $(nproc))); then
    continue
  fi
  cpus=0-$((count - 1))
  printf '\n%d core(s), taskset -c %s\n' "$count" "$cpus"
  printf '%-30s %-9s %6s %-26s %9s %9s %8s\n' product archives size reference "ref. (s)" "ours (s)" ratio
  reference_label="bsdtar -xf"
  case_row "one component" tar.xz "$(size_of "$data/one.tar.xz")" -- bsdtar -xf "$data/one.tar.xz" -C "$target" \
    -- install_product "$installers/one-tar.xz"
  row_goal
  case_row "one component" 7z "$(size_of "$data/one.7z")" -- bsdtar -xf "$data/one.7z" -C "$target" \
    -- install_product "$installers/one-7z"
  row_goal
  reference_label="bsdtar -xf, one by one"
  case_row "four components, one thread" "4 x 7z" "$(size_of "${four[@]}")" -- "$installers/bsdtar-each" "$target" "${four[@]}" \
    -- install_product "$installers/four-7z" --max-concurrent-operations 1
  row_goal
  single=$last_ours
  single_reference=$last_reference
  reference_label="4 bsdtar -xf at once"
  case_row "four components, concurrent" "4 x 7z" "$(size_of "${four[@]}")" -- "$installers/bsdtar-together" "$target" "${four[@]}" \
    -- install_product "$installers/four-7z"
  row_goal
  ours_speedup=$(ratio "$single" "$last_ours")
  their_speedup=$(ratio "$single_reference" "$last_reference")
  share=$(ratio "$ours_speedup" "$their_speedup")
  verdict=$(awk -v s="$share" 'BEGIN { print (s >= 0.9) ? "" : " (under 0.9)" }')
  [ -z "$verdict" ] || failed=1
  summary+=("$(printf '%d core(s): four components concurrently %sx faster than one by one; four bsdtar %sx; share %sx%s' \
    "$count" "$ours_speedup" "$their_speedup" "$share" "$verdict")")
done
cpus=""
printf '\n'
printf '%s\n' "${summary[@]}"

# Writing the maintenance tool when the installation holds OMBRIX_BENCH_OPERATIONS (default 10,000)
# stored operations: the time between the installer's "Writing maintenance tool:" and "Maintenance
# tool hard restart:" log lines (the tool, its data file and settings), beside `cp` of the base
# executable into the target.
operations=${OMBRIX_BENCH_OPERATIONS:-10000}
cat >"$work/installscript.qs" <<EOF
function Component()
{
}

Component.prototype.createOperations = function()
{
    component.createOperations();
    for (var i = 0; i < $operations; ++i)
        component.addOperation("Mkdir", "@TargetDir@/ops/d" + i);
}
EOF
mkdir -p "$work/small"
echo "Bench product" >"$work/small/readme.txt"
bsdtar -czf "$work/small.tar.gz" -C "$work/small" readme.txt
make_installer --script "$work/installscript.qs" operations "$work/small.tar.gz"

# One install with the verbose log; prints the seconds the maintenance tool took to write.
tool_written() {
  fresh_target
  install_product "$installers/operations" -d >"$work/operations.log" 2>&1 \
    || { tail -n 20 "$work/operations.log" >&2; return 1; }
  [ "$(find "$target/ops" -mindepth 1 -maxdepth 1 | wc -l)" = "$operations" ] \
    || { echo "the install did not run $operations operations" >&2; return 1; }
  awk '/Writing maintenance tool:/ { s = substr($1, 2) + 0 } /Maintenance tool hard restart:/ { e = substr($1, 2) + 0 }
       END { if (s == "" || e == "") exit 1; printf "%.3f\n", (e - s) / 1000 }' "$work/operations.log"
}
no_copy() { rm -f "$target/copy"; }
a=()
b=()
for ((i = 0; i < runs; i++)); do
  b+=("$(tool_written)")
  a+=("$(timed no_copy as_user cp "$base" "$target/copy")")
done
reference=$(median "${a[@]}")
ours=$(median "${b[@]}")
printf '%-30s %-9s %6s %-26s %9.3f %9.3f %7sx\n' "maintenance tool, $operations ops" "" \
  "$(du -h "$base" | cut -f1)" "cp of the executable" "$reference" "$ours" "$(ratio "$ours" "$reference")"

printf '\nGoals: ratio (install / bsdtar -xf) at most 1.05 at every core count; speed-up of four components\n'
printf 'concurrently at least 0.9x that of four bsdtar processes. Load after the run: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# A missed goal is reported, not an error: the figures are the result.
if ((failed)); then echo "Goal missed."; else echo "Goals met."; fi
