#!/usr/bin/env bash
# The wizard's component selection page over the tree of an index of 5,000 components with about three
# dependencies each, offscreen, side by side:
#   showing the page against a bare QTreeView over a QStandardItemModel of the same rows (goal: 3x);
#   one check-state change, which recalculates, against the core's recalculateAllComponents (goal: 3x);
#   one keystroke in the search field against a bare QSortFilterProxyModel's filtering (goal: 3x).
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
cmake --build "$build" --target wizardbench >/dev/null

write_tree_index "$work/Updates.xml"

read -r show bareShow change recalc key bareKey < <("$build/bench/wizardbench" "$work" "$runs")
line() {
  printf '%-46s ours %9.5f s   %-26s %9.5f s   ratio %6.2fx   goal %s\n' "$1" "$2" "$3" "$4" \
    "$(awk -v a="$2" -v b="$4" 'BEGIN { print a / b }')" "$5"
}
line "selection page shown (5,000 components)" "$show" "bare QTreeView" "$bareShow" "<= 3x"
line "one check-state change" "$change" "recalculateAllComponents" "$recalc" "<= 3x"
line "one keystroke in the search field" "$key" "bare proxy filtering" "$bareKey" "<= 3x"
