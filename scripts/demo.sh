#!/usr/bin/env bash
# The main job: builds the toolkit (release), builds the example product's installer and repositories,
# installs the product headless, lists it, updates it from a local HTTP repository, adds a component
# and removes everything with the maintenance tool. Prints each step; exits non-zero on any failure and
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
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

step() { printf '\n== %s\n' "$*"; }

# Everything the product touches stays in the demo's directory: its home, desktop entries and icons.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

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

step "Building the version 1.1 repository (application 1.1, documentation and tools 1.0)"
mkdir -p "$work/packages-1.1"
cp -R "$examples/product/packages/." "$work/packages-1.1/"
rm -rf "$work/packages-1.1/com.example.app"
cp -R "$examples/update-1.1/packages/com.example.app" "$work/packages-1.1/"
"$buildexample" repository "$work/repository" "$work/packages-1.1" >"$work/build-repository.log" 2>&1 \
  || { cat "$work/build-repository.log"; exit 1; }
ls "$work/repository"

step "Installing the default components headless into $target"
"$installer" install --root "$target" --accept-licenses --confirm-command --default-answer
ls "$target" "$target/bin"

step "Listing the installed components with the maintenance tool"
"$tool" list

step "Serving the 1.1 repository on 127.0.0.1 and updating with the maintenance tool"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/repository" >"$work/http.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 1 100); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "demo: the HTTP server did not start"; cat "$work/http.log"; exit 1; }
repository="http://127.0.0.1:$port"
"$tool" check-updates --set-temp-repository "$repository"
"$tool" update --set-temp-repository "$repository" --accept-licenses --confirm-command --default-answer
"$target/bin/example-notes"

step "Adding the documentation component with the maintenance tool"
"$tool" install com.example.doc --set-temp-repository "$repository" --accept-licenses --confirm-command \
  --default-answer
ls "$target/doc"

step "Removing the whole installation with the maintenance tool"
"$tool" purge --confirm-command --default-answer
if [ -e "$target" ]; then
  echo "demo: left behind:"; find "$target"; exit 1
fi

step "Done: installed, listed, updated, extended and removed Example Notes."
