#!/usr/bin/env bash
# Refreshes the program's translation sources (translations/obx_<language>.ts) from the texts in the
# sources: new texts are added as unfinished, changed ones are marked, translations already made are
# kept. The .qm files are built from these sources at build time.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

languages=(de fr es it pt_BR ru pl ja zh_CN zh_TW ko tr nl cs uk ar)
ts_files=()
for language in "${languages[@]}"; do
  ts_files+=("translations/obx_${language}.ts")
done

lupdate -silent -locations none -no-obsolete -extensions cpp,h,ui app installer -ts "${ts_files[@]}"
