#!/usr/bin/env bash
# Installs, on a Debian machine, whatever the build, the program and the tests need and is missing,
# and the further packages named as arguments.
set -euo pipefail
pkgs=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libgtest-dev libgmock-dev
      libbenchmark-dev fonts-urw-base35 fonts-liberation2
      xvfb xauth xdotool imagemagick "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd=sudo
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
