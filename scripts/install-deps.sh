#!/usr/bin/env bash
# Installs the Debian packages that are missing, with apt-get (as root, or through sudo); says
# nothing when all are present.
#   install-deps.sh run    what building and running the program needs (and, without a display,
#                          the virtual display that `make run` shows it on)
#   install-deps.sh test   that, and what the tests, the benchmark and the artwork generator need
#   install-deps.sh format what `make format` needs
set -euo pipefail

# Building the program, then running it.
build=(cmake make g++ pkg-config qt6-base-dev libx11-dev libfontconfig-dev libzstd-dev)
run=(qt6-translations-l10n fonts-comic-neue fonts-quattrocento fonts-liberation2 fonts-dejavu-core)
# A virtual display, its screenshots and the tools that find and drive windows on it.
display=(xvfb xauth xdotool x11-utils imagemagick)
# Laying out the C++ sources.
format=(clang-format)
# The tests (GoogleTest, the accessibility bus, the validators of the installed files, the
# sources' layout, where the tests write, a packager's flags), the benchmark (X DAMAGE, XTEST and
# XFIXES, callgrind) and the artwork generator's tests (librsvg's renderer for the scalable icon).
tests=(
  libgtest-dev "${format[@]}" libxdamage-dev libxtst-dev libxfixes-dev valgrind strace dpkg-dev
  dbus python3 python3-gi gir1.2-atspi-2.0 at-spi2-core
  desktop-file-utils appstream libxml2-utils man-db groff-base librsvg2-bin
)

case "${1:-}" in
  run)
    packages=("${build[@]}" "${run[@]}")
    [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] || packages+=("${display[@]}")
    ;;
  test) packages=("${build[@]}" "${run[@]}" "${display[@]}" "${tests[@]}") ;;
  format) packages=("${format[@]}") ;;
  *)
    echo "usage: install-deps.sh run|test|format" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]} > 0)) || exit 0

sudo=()
if (($(id -u) != 0)); then
  command -v sudo >/dev/null || {
    echo "Installing packages needs root: run this as root, or install sudo." >&2
    exit 1
  }
  sudo=(sudo)
fi
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
# apt's own notes (debconf's among them) go to a log, shown only if the installation fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq)
if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  echo "The installation of the packages failed." >&2
  exit 1
fi
echo "Installed."
