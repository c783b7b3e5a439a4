#!/usr/bin/env bash
# The main job: builds the toolkit (release), builds the example product's offline installer, installs
# the product headless, lists it, removes a component and then everything with the maintenance tool. Prints each step; exits non-zero on any failure and
# leaves nothing behind outside its own temporary directory.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${OMBRIX_BUILD_DIR:-"$root/build"}

bash "$root/scripts/install-deps.sh"

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")}
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/ombrix-ccache}
mkdir -p "$CCACHE_DIR"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target ombrixbase buildexample

work=$(mktemp -d "${TMPDIR:-/tmp}/ombrix-demo.XXXXXX")
cleanup() {
  rm -rf "$work"
}
trap cleanup EXIT

step() { printf '\n== %s\n' "$*"; }

# Everything the product touches stays in the demo's directory: its home, desktop entries and icons.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

# End users install as themselves: run as root, the product would put its desktop entry and icon
# into the system's directories, so the demo runs the product as nobody, inside its own directory.
as_user() {
  if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
chmod 0777 "$work"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$HOME"

buildexample="$build/examples/buildexample"
examples="$root/examples"
installer="$work/ExampleNotesInstaller"
target="$work/ExampleNotes"
tool="$target/ExampleNotesMaintenance"

step "Building the example installer (offline, three components) from examples/product"
"$buildexample" installer "$examples/product/config/config.xml" "$examples/product/packages" \
  "$build/app/ombrixbase" "$installer" >"$work/build-installer.log" 2>&1 \
  || { cat "$work/build-installer.log"; exit 1; }
ls -l "$installer"

step "Installing the default components headless into $target"
as_user "$installer" install --root "$target" --accept-licenses --confirm-command --default-answer
ls "$target" "$target/bin"

step "Listing the installed components with the maintenance tool"
as_user "$tool" list

step "Removing the tools component with the maintenance tool"
as_user "$tool" remove com.example.tools --confirm-command --default-answer
as_user "$tool" list
[ ! -e "$target/bin/example-notes-export" ] || { echo "demo: the tools are still installed"; exit 1; }

step "Removing the whole installation with the maintenance tool"
as_user "$tool" purge --confirm-command --default-answer
if [ -e "$target" ]; then
  echo "demo: left behind:"; find "$target"; exit 1
fi

step "Done: installed, listed, reduced and removed Example Notes."
