#!/bin/sh
# Runs a test inside a private session bus with an unlocked secret store and a disposable home
# directory; the store's daemon ends with the session bus.
set -u
home=$(mktemp -d)
HOME="$home" XDG_DATA_HOME="$home/.local/share" OMBRIX_TEST_SECRET_STORE=1 \
    dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
status=$?
rm -rf "$home"
exit $status
