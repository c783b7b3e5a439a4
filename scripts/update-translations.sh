#!/usr/bin/env bash
# Refreshes the program's translation sources (translations/obx_<language>.ts) from the texts in the
# sources: new texts are added as unfinished, changed ones are marked, translations already made are
# kept. The .qm files are built from these sources at build time.
# With --check, the committed files are left alone: the extraction runs over copies of them, and the
# script fails, naming the texts, when it would add or change a message that they lack (a text marked
# for translation in the sources but never translated). LUPDATE names the lupdate to use.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

languages=(de fr es it pt_BR ru pl ja zh_CN zh_TW ko tr nl cs uk ar)
lupdate=${LUPDATE:-lupdate}

extract() {
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui app installer -ts "$@"
}

if [ "${1:-}" != --check ]; then
  ts_files=()
  for language in "${languages[@]}"; do
    ts_files+=("translations/obx_${language}.ts")
  done
  extract "${ts_files[@]}"
  exit 0
fi

copies=$(mktemp -d "${TMPDIR:-/tmp}/ombrix-ts-check.XXXXXX")
trap 'rm -rf "$copies"' EXIT
ts_files=()
for language in "${languages[@]}"; do
  cp "translations/obx_${language}.ts" "$copies/"
  ts_files+=("$copies/obx_${language}.ts")
done
extract "${ts_files[@]}"

# The committed files hold no unfinished message (the translation test refuses them): every one in a
# copy is a text that the extraction added or changed.
lacking=()
for language in "${languages[@]}"; do
  if grep -q 'type="unfinished"' "$copies/obx_${language}.ts"; then
    lacking+=("translations/obx_${language}.ts")
  fi
done
[ "${#lacking[@]}" = 0 ] && exit 0
echo "These files lack texts of the sources: ${lacking[*]}" >&2
echo "The texts missing in ${lacking[0]}:" >&2
diff "${lacking[0]}" "$copies/$(basename "${lacking[0]}")" | sed -n 's/^> *<source>\(.*\)<\/source>$/  \1/p' >&2 || true
echo "Run scripts/update-translations.sh and translate what it marks unfinished." >&2
exit 1
