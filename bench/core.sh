#!/usr/bin/env bash
# Constructing a maintenance tool's core over a record of 5,000 installed components (reading the
# record, the settings files and the operations check), against python3 parsing the same record.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"
cmake --build "$build" --target corebench >/dev/null

python3 - "$work/components.xml" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<Packages>\n'
            '<ApplicationName>Bench</ApplicationName>\n<ApplicationVersion>1.0</ApplicationVersion>\n')
    for i in range(5000):
        f.write(f'<Package><Name>org.example.c{i}</Name><Title>Component {i}</Title>'
                f'<Description>Component number {i}</Description><Version>1.0.{i}</Version>'
                f'<LastUpdateDate>2024-05-31</LastUpdateDate><InstallDate>2024-05-31</InstallDate>'
                f'<Size>{i * 1024}</Size><Dependencies>org.example.c{max(i - 1, 0)}</Dependencies>'
                f'<Checkable>true</Checkable></Package>\n')
    f.write('</Packages>\n')
PY

# The record has no stored operations, so the core warns about each component: kept out of the table.
if ! ours=$("$build/bench/corebench" "$work" "$runs" 2>"$work/corebench.log"); then
  tail -n 5 "$work/corebench.log" >&2
  exit 1
fi
theirs=$(python3 - "$work/components.xml" "$runs" <<'PY'
import sys, time, xml.etree.ElementTree as ET
best = None
for _ in range(int(sys.argv[2])):
    start = time.perf_counter()
    packages = {p.findtext("Name"): p for p in ET.parse(sys.argv[1]).getroot().iter("Package")}
    elapsed = time.perf_counter() - start
    best = elapsed if best is None or elapsed < best else best
print(f"{best:.3f}")
PY
)
printf '%-44s %8.3f s   python3 ElementTree %8.3f s   ratio %5.2fx\n' \
  "core over 5,000 installed components" "$ours" "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
