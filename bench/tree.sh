#!/usr/bin/env bash
# Building, selecting and resolving the component tree of an index of 5,000 components with about
# three dependencies each, against a bare QXmlStreamReader pass over the same Updates.xml.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
cmake --build "$build" --target treebench >/dev/null

write_tree_index "$work/Updates.xml"

read -r ours theirs < <(QT_QPA_PLATFORM=offscreen "$build/bench/treebench" "$work" "$runs")
printf '%-44s %8.3f s   QXmlStreamReader parse %8.3f s   ratio %5.2fx\n' \
  "tree of 5,000 components: build+select+solve" "$ours" "$theirs" \
  "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
