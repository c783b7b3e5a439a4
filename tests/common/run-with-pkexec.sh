#!/bin/sh
# Gives a command a working pkexec, as a desktop session has one: a system bus and a polkit daemon of
# its own, with one rule that answers for one user, all inside a private mount namespace. Needs root.
# Nothing outside the namespace changes: /run/dbus and /etc/polkit-1/rules.d are covered by empty
# memory file systems there only.
#
#   run-with-pkexec.sh [--deny] USER COMMAND [ARGUMENTS...]
#   run-with-pkexec.sh --check      prints what is missing and exits 1, or exits 0
#
# Inside, `runuser -u USER -- pkexec PROGRAM` runs PROGRAM as root without a password, with PKEXEC_UID
# set; with --deny the rule refuses (pkexec exits 127, "Not authorized"). COMMAND gets the standard
# input; the bus and the daemon are stopped by their process ids when it ends, and its exit status is
# returned. scripts/install-deps.sh installs the packages it uses (dbus, polkitd, pkexec, util-linux).
set -eu

me=run-with-pkexec.sh
polkitd=/usr/lib/polkit-1/polkitd

# The first prerequisite that is missing, or nothing.
missing() {
  if [ "$(id -u)" != 0 ]; then
    echo "needs root, to start a system bus and a polkit daemon of its own"
    return
  fi
  for program in unshare mount dbus-daemon dbus-send runuser pkexec mkfifo; do
    if ! command -v "$program" >/dev/null 2>&1; then
      echo "$program is not installed (scripts/install-deps.sh installs it)"
      return
    fi
  done
  if [ ! -x "$polkitd" ] || [ ! -d /etc/polkit-1/rules.d ]; then
    echo "the polkit daemon is not installed (scripts/install-deps.sh installs it)"
    return
  fi
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "cannot make a private mount namespace here"
  fi
}

usage() {
  sed -n '7,8p' "$0" | sed 's/^# *//' >&2
  exit 2
}

if [ "${1:-}" = --check ]; then
  problem=$(missing)
  [ -z "$problem" ] || { echo "$problem"; exit 1; }
  exit 0
fi

if [ "${1:-}" != --in-namespace ]; then
  answer=YES
  if [ "${1:-}" = --deny ]; then
    answer=NO
    shift
  fi
  [ $# -ge 2 ] || usage
  # The name goes into the rule's script text: only a plain user name that exists.
  case $1 in
    '' | -* | *[!A-Za-z0-9._-]*) echo "$me: not a user name: $1" >&2; exit 2 ;;
  esac
  id -u "$1" >/dev/null 2>&1 || { echo "$me: no such user: $1" >&2; exit 2; }
  problem=$(missing)
  [ -z "$problem" ] || { echo "$me: $problem" >&2; exit 2; }
  exec unshare --mount --propagation private -- "$0" --in-namespace "$answer" "$@"
fi

answer=$2
user=$3
shift 3

[ -d /run/dbus ] || mkdir -p /run/dbus
mount -t tmpfs -o mode=0755 none /run/dbus
mount -t tmpfs -o mode=0755 none /etc/polkit-1/rules.d
cat >/etc/polkit-1/rules.d/10-run-with-pkexec.rules <<RULES
polkit.addRule(function (action, subject) {
    if (action.id == "org.freedesktop.policykit.exec" && subject.user == "$user")
        return polkit.Result.$answer;
});
RULES

bus=
authority=
stop() {
  # Stopped by their ids, the daemon first: it holds a connection to the bus.
  for pid in $authority $bus; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

log=/run/dbus/daemons.log
# The bus prints its address once it listens: reading it is the wait for the bus to be up.
mkfifo /run/dbus/address
dbus-daemon --system --nofork --nopidfile --print-address=3 3>/run/dbus/address >>"$log" 2>&1 &
bus=$!
address=
read -r address </run/dbus/address || true
if [ -z "$address" ]; then
  echo "$me: the system bus did not start:" >&2
  cat "$log" >&2
  exit 2
fi

"$polkitd" --no-debug >>"$log" 2>&1 &
authority=$!
# The daemon says nothing when it has taken its bus name: ask the bus, for up to ten seconds.
tries=0
until dbus-send --system --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
  string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q 'boolean true'; do
  tries=$((tries + 1))
  if [ $tries -ge 100 ] || ! kill -0 "$authority" 2>/dev/null; then
    echo "$me: the polkit daemon did not start:" >&2
    cat "$log" >&2
    exit 2
  fi
  sleep 0.1
done

set +e
"$@"
status=$?
exit $status
