#!/bin/sh
# Runs a test inside a private session bus with an unlocked secret store, with a disposable home and
# runtime directory of its own; the store's daemon ends with the session bus. The directory is made
# afresh under /tmp for every run: the store's control socket lies in the runtime directory, and a
# local socket's path must stay within 107 bytes, which a runtime directory in a deep build tree
# passes.
set -u
private=$(mktemp -d /tmp/obx-secrets.XXXXXX) || exit 1
mkdir -m 0700 "$private/runtime" "$private/home"
HOME="$private/home" XDG_DATA_HOME="$private/home/.local/share" XDG_CACHE_HOME="$private/home/.cache" \
    XDG_RUNTIME_DIR="$private/runtime" OMBRIX_TEST_SECRET_STORE=1 \
    dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
status=$?
rm -rf "$private"
exit $status
