#!/usr/bin/env bash
# Start-up cost of the executable, side by side:
#   `ombrixbase --version` against a bare console Qt program that prints one line (goal: within 2x);
#   the example installer started without a command word until its first wizard page is shown (a
#   control script closes it from there), against a bare widget program that shows a one-page
#   QWizard and closes it (goal: within 2x);
#   `list` of a maintenance tool whose record holds 5,000 components (goal: under 0.5 s), beside the
#   bare program for scale.
# Release build; the best of OMBRIX_BENCH_RUNS (default 5) runs of each.
set -euo pipefail
source "$(dirname "$0")/benchlib.sh"

cmake --build "$build" --target ombrixbase buildexample hellobench wizardhellobench >/dev/null
base="$build/app/ombrixbase"
hello="$build/bench/hellobench"

best_of() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    best=$(awk -v t="$t" -v b="$best" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  printf '%.3f' "$best"
}

line() {
  printf '%-46s ours %7.3f s   reference %7.3f s   ratio %6.2fx   goal %s\n' "$1" "$2" "$3" \
    "$(awk -v a="$2" -v b="$3" 'BEGIN { print a / b }')" "$4"
}

ref=$(best_of "$hello")
ours=$(best_of "$base" --version)
line "ombrixbase --version vs bare Qt program" "$ours" "$ref" "<= 2x"

# The first wizard page: the control script leaves it through Cancel as soon as it is shown.
cat >"$work/firstpage.qs" <<'QS'
function Controller() {}
Controller.prototype.IntroductionPageCallback = function() { gui.clickButton(buttons.CancelButton); }
QS
export QT_QPA_PLATFORM=offscreen
"$build/examples/buildexample" installer "$root/examples/product/config/config.xml" \
  "$root/examples/product/packages" "$base" "$work/installer" >/dev/null 2>&1
mkdir -p "$work/first-home"
HOME="$work/first-home" timeout -k 5 60 "$work/installer" --script "$work/firstpage.qs" >/dev/null 2>&1 && status=0 || status=$?
if [ "$status" -ne 3 ]; then
  echo "the installer did not reach its first page and close (exit $status)" >&2
  exit 1
fi
ref=$(best_of "$build/bench/wizardhellobench")
ours=$(HOME="$work/first-home" best_of "$work/installer" --script "$work/firstpage.qs")
line "installer to its first wizard page vs bare QWizard" "$ours" "$ref" "<= 2x"
ref=$(best_of "$hello")

# A real maintenance tool: the example installed, then its record replaced by 5,000 components.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
"$work/installer" install --root "$work/target" --accept-licenses --confirm-command --default-answer >/dev/null 2>&1 \
  || { echo "installing the example failed" >&2; exit 1; }
python3 - "$work/target/components.xml" <<'PY'
import sys
with open(sys.argv[1], 'w') as f:
    f.write('<?xml version="1.0"?>\n<Packages>\n<ApplicationName>Example Notes</ApplicationName>\n'
            '<ApplicationVersion>1.0.0</ApplicationVersion>\n')
    for i in range(5000):
        f.write('<Package><Name>com.example.c%04d</Name><Title>Component %d</Title><Description>d</Description>'
                '<Version>1.0</Version><LastUpdateDate>2026-12-01</LastUpdateDate><InstallDate>2026-12-01</InstallDate>'
                '<Size>1000</Size><Checkable>true</Checkable></Package>\n' % (i, i))
    f.write('</Packages>\n')
PY
# A failing run would time nothing: the listing must name every component before it is timed.
listed=$("$work/target/ExampleNotesMaintenance" list 2>/dev/null | grep -c '<package ' || true)
if [ "$listed" -ne 5000 ]; then
  echo "maintenance tool list printed $listed of 5000 components" >&2
  exit 1
fi
ours=$(best_of "$work/target/ExampleNotesMaintenance" list)
line "maintenance tool list, 5,000 components" "$ours" "$ref" "< 0.5 s"
