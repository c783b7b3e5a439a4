#!/usr/bin/env bash
# Building, selecting and resolving the component tree of an index of 5,000 components with about
# three dependencies each, against a bare QXmlStreamReader pass over the same Updates.xml.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
cmake --build "$build" --target treebench >/dev/null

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

read -r ours theirs < <(QT_QPA_PLATFORM=offscreen "$build/bench/treebench" "$work" "$runs")
printf '%-44s %8.3f s   QXmlStreamReader parse %8.3f s   ratio %5.2fx\n' \
  "tree of 5,000 components: build+select+solve" "$ours" "$theirs" \
  "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
