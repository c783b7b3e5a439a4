#!/usr/bin/env bash
# The wizard's component selection page over the tree of an index of 5,000 components with about three
# dependencies each, offscreen, side by side:
#   showing the page against a bare QTreeView over a QStandardItemModel of the same rows (goal: 3x);
#   one check-state change, which recalculates, against the core's recalculateAllComponents (goal: 3x);
#   one keystroke in the search field against a bare QSortFilterProxyModel's filtering (goal: 3x).
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
cmake --build "$build" --target wizardbench >/dev/null

python3 - "$work/Updates.xml" <<'PY'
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

read -r show bareShow change recalc key bareKey < <("$build/bench/wizardbench" "$work" "$runs")
line() {
  printf '%-46s ours %9.5f s   %-26s %9.5f s   ratio %6.2fx   goal %s\n' "$1" "$2" "$3" "$4" \
    "$(awk -v a="$2" -v b="$4" 'BEGIN { print a / b }')" "$5"
}
line "selection page shown (5,000 components)" "$show" "bare QTreeView" "$bareShow" "<= 3x"
line "one check-state change" "$change" "recalculateAllComponents" "$recalc" "<= 3x"
line "one keystroke in the search field" "$key" "bare proxy filtering" "$bareKey" "<= 3x"
