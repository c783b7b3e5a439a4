#!/usr/bin/env bash
# The main job: builds the toolkit (release), builds the example product's offline installer and a
# repository with version 1.1 of its application, installs the product headless, then with the
# maintenance tool lists it, updates it from the repository (served on 127.0.0.1), adds the
# documentation from there, removes a component and finally everything. Prints each step; exits
# non-zero on any failure and leaves nothing behind outside its own temporary directory. With
# OMBRIX_DEMO_GRAPHICAL=1 it then installs, extends and removes the product once more through the
# graphical wizard on Xvfb, unattended with a control script.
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
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

step() { printf '\n== %s\n' "$*"; }

# Everything the product touches stays in the demo's directory: its home, desktop entries, icons and
# its runtime directory (where the run's lock and the sockets go).
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# End users install as themselves: run as root, the product would put its desktop entry and icon
# into the system's directories, so the demo runs the product as nobody, inside its own directory.
as_user() {
  if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
chmod 0777 "$work"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$HOME" "$XDG_RUNTIME_DIR"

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

step "Building a repository with version 1.1 of the application from examples/update-1.1"
cp -R "$examples/product/packages" "$work/packages-1.1"
rm -rf "$work/packages-1.1/com.example.app"
cp -R "$examples/update-1.1/packages/com.example.app" "$work/packages-1.1/"
"$buildexample" repository "$work/repository-1.1" "$work/packages-1.1" >"$work/build-repository.log" 2>&1 \
  || { cat "$work/build-repository.log"; exit 1; }
ls "$work/repository-1.1"

step "Serving the repository on 127.0.0.1"
port_file="$work/port"
python3 -u - "$work/repository-1.1" "$port_file" <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".new", "w") as f:
    f.write(str(server.server_address[1]))
import os; os.rename(sys.argv[2] + ".new", sys.argv[2])
server.serve_forever()
PY
server_pid=$!
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
[ -s "$port_file" ] || { echo "demo: the repository server did not start"; exit 1; }
repository="http://127.0.0.1:$(cat "$port_file")"
echo "$repository"

step "Installing the default components headless into $target"
as_user "$installer" install --root "$target" --accept-licenses --confirm-command --default-answer
ls "$target" "$target/bin"

step "Listing the installed components with the maintenance tool"
as_user "$tool" list

step "Updating the application to 1.1 from the repository with the maintenance tool"
as_user "$tool" update --set-temp-repository "$repository" --accept-licenses --confirm-command --default-answer
as_user "$tool" list
as_user "$tool" list | grep -q 'name="com.example.app".*version="1.1"' \
  || { echo "demo: the application was not updated"; exit 1; }

step "Adding the documentation from the repository with the maintenance tool"
as_user "$tool" install com.example.doc --set-temp-repository "$repository" --accept-licenses \
  --confirm-command --default-answer
[ -e "$target/doc/guide.txt" ] || { echo "demo: the documentation is missing"; exit 1; }

step "Removing the tools component with the maintenance tool"
as_user "$tool" remove com.example.tools --confirm-command --default-answer
as_user "$tool" list
[ ! -e "$target/bin/example-notes-export" ] || { echo "demo: the tools are still installed"; exit 1; }

step "Removing the whole installation with the maintenance tool"
as_user "$tool" purge --confirm-command --default-answer
if [ -e "$target" ]; then
  echo "demo: left behind:"; find "$target"; exit 1
fi

if [ "${OMBRIX_DEMO_GRAPHICAL:-0}" = 1 ]; then
  # The wizard as a user sees it, on a virtual X server; the control script presses the buttons.
  gui_target="$work/ExampleNotesGui"
  cp "$root/tests/e2e/data/guirun.qs" "$work/guirun.qs"
  chmod 0644 "$work/guirun.qs"
  wizard() { as_user xvfb-run --auto-servernum env QT_QPA_PLATFORM=xcb "$@" --script "$work/guirun.qs"; }

  step "Installing the default components with the graphical wizard into $gui_target"
  wizard "$installer" "GuiTarget=$gui_target"
  ls "$gui_target/bin"

  step "Adding the documentation from the repository with the maintenance wizard"
  wizard "$gui_target/ExampleNotesMaintenance" GuiSelect=com.example.doc --set-temp-repository "$repository"
  [ -e "$gui_target/doc/guide.txt" ] || { echo "demo: the wizard did not add the documentation"; exit 1; }

  step "Removing everything with the maintenance wizard"
  wizard "$gui_target/ExampleNotesMaintenance" --start-uninstaller
  [ ! -e "$gui_target/bin" ] || { echo "demo: the wizard left the installation behind"; exit 1; }
fi

step "Done: installed, listed, updated, extended, reduced and removed Example Notes."
