#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; only the missing ones.
# tests/common/run-with-pkexec.sh, the tests' real pkexec, needs dbus, polkitd, pkexec and util-linux;
# the download tests serve files with nginx (started by them, never as the system's service).
# The 7z archive tests check what they write with the 7z tool (p7zip-full).
set -euo pipefail

packages=(
  qtbase5-dev qtbase5-private-dev qtbase5-dev-tools qtdeclarative5-dev qttools5-dev qttools5-dev-tools
  libarchive-dev nettle-dev zlib1g-dev libbz2-dev liblzma-dev cmake g++ ninja-build make ccache
  xvfb xauth x11-utils desktop-file-utils libarchive-tools pkexec polkitd fontconfig fonts-dejavu-core
  python3 e2fsprogs util-linux qtkeychain-qt5-dev gnome-keyring libsecret-tools dbus nginx
  clang-14 libclang-rt-14-dev clang-format-14 qttranslations5-l10n p7zip-full
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages (${missing[*]}); run as root to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
