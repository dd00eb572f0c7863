#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test.
# Installs with apt-get when we are root or have sudo; otherwise prints the exact line and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-sil-andika
  librsvg2-dev
  libsoundtouch-dev libkissfft-dev libsndfile1-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev libnotify-dev libbox2d-dev libv4l-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  sox espeak-ng xvfb xauth xdg-utils
  clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream lintian python3
  dbus-daemon dunst x11-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $line
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive $line
else
  echo "Missing packages. Please run as root:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
