#!/usr/bin/env bash
# Copies a 512 MiB file with blockingCopy and with cp and prints both times and their ratio.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

make_file "$work/source" 512
ours=$(best_seconds "$work/target" "$bench" blockingcopy "$work/source" "$work/target")
cmp "$work/source" "$work/target"
theirs=$(best_seconds "$work/target" cp "$work/source" "$work/target")
report "blockingCopy, 512 MiB" "$ours" "$theirs"
