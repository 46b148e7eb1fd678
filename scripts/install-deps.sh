#!/usr/bin/env bash
# Installs what building, running and testing Tidemark needs on Debian (run as root).
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  qt6-base-dev qt6-webengine-dev libgl1-mesa-dev
  xvfb xauth
  linkchecker  # checks the links of the generated sample site
  fonts-liberation2  # the windows are laid out in Arial widths; Liberation Sans has the same
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
