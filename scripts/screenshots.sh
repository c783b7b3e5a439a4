#!/usr/bin/env bash
# Renders each page of the example installer's wizard on a virtual X server (Xvfb) to PNG files:
# builds the toolkit and the example installer, runs the installer with the control script
# scripts/screenshots.qs, which photographs every page through ImageMagick's import and moves on.
# Usage: scripts/screenshots.sh [output directory] (default docs/screenshots). Installs Xvfb and
# ImageMagick when they are missing (as root); leaves nothing behind but the pictures. Fails, and
# changes no picture, when a page the control script photographs is not reached or not found.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_BUILD_DIR:-"$root/build"}
out=$(mkdir -p "${1:-$root/docs/screenshots}" && cd "${1:-$root/docs/screenshots}" && pwd)

bash "$root/scripts/install-deps.sh"
if ! command -v import >/dev/null || ! command -v Xvfb >/dev/null; then
  [ "$(id -u)" = 0 ] || { echo "screenshots: needs Xvfb and ImageMagick's import (run as root to install)" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends imagemagick xvfb >/dev/null
fi

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
[ -f "$build/CMakeCache.txt" ] \
  || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target ombrixbase buildexample >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/ombrix-shots.XXXXXX")
xvfb_pid=
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/examples/buildexample" installer "$root/examples/product/config/config.xml" \
  "$root/examples/product/packages" "$build/app/ombrixbase" "$work/ExampleNotesInstaller" >"$work/build.log" 2>&1 \
  || { cat "$work/build.log"; exit 1; }

# A display of our own: the first free number from 90 on.
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# The photographer: waits until the page is painted, then takes the wizard's window alone; a window
# it cannot find is written down, so that the run fails.
cat >"$work/shot.sh" <<SH
#!/bin/sh
sleep "\$2"
import -display ":$display" -window "Example Notes Installer Setup" "$work/\$1.png" 2>>"$work/import.log" \
  || echo "\$1" >>"$work/failed"
SH
chmod +x "$work/shot.sh"

# Every page the control script photographs, each of which must come out as a picture.
mapfile -t pages < <(grep -o '"[0-9]-[a-z-]*"' "$root/scripts/screenshots.qs" | tr -d '"' | sort -u)

export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" DISPLAY=":$display" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
# A wizard that waits on a page the script does not know (a page or widget renamed) is stopped.
limit=${OMBRIX_SHOTS_TIMEOUT:-300}
status=0
timeout "$limit" "$work/ExampleNotesInstaller" --script "$root/scripts/screenshots.qs" "ShotCommand=$work/shot.sh" \
  "ShotTarget=$work/ExampleNotes" >"$work/run.log" 2>&1 || status=$?
sleep 1.5 # the last photograph

missing=()
for page in "${pages[@]}"; do
  if [ ! -s "$work/$page.png" ] || grep -qx "$page" "$work/failed" 2>/dev/null; then
    missing+=("$page")
  fi
done
# A control-script error means a page or widget the script names was not found.
if [ "$status" != 0 ] || [ "${#missing[@]}" != 0 ] || grep -qE '(Type|Reference|Syntax)Error: ' "$work/run.log"; then
  { cat "$work/run.log"; cat "$work/import.log" 2>/dev/null || true; } >&2
  [ "$status" = 124 ] && echo "screenshots: the wizard did not finish within $limit s" >&2
  [ "$status" != 0 ] && [ "$status" != 124 ] && echo "screenshots: the installer exited $status" >&2
  [ "${#missing[@]}" = 0 ] || echo "screenshots: no picture of ${missing[*]}" >&2
  echo "screenshots: the pictures in $out are left as they were" >&2
  exit 1
fi

# Small files for the repository: a palette of 64 colours is plenty for a dialog.
for shot in "$work"/*.png; do
  convert "$shot" -colors 64 "PNG8:$out/$(basename "$shot")"
done
ls -l "$out"
