#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; quiet when all are present.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libzstd-dev qt6-translations-l10n
  libgtest-dev
  fonts-comic-neue fonts-quattrocento fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  libx11-dev libxdamage-dev libxtst-dev libxfixes-dev valgrind
  dbus python3-gi gir1.2-atspi-2.0 at-spi2-core
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
