#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs from it: the program,
# its desktop entry, its AppStream metainfo and its icons at every theme size. The desktop and
# AppStream validators run when they are installed.
#
# Usage: install_test.sh CMAKE BUILD_DIR PREFIX BINDIR DATADIR
set -uo pipefail
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5

readonly id=org.obturance.Obturance
readonly icon_sizes=(16 22 24 32 48 64 128 256)

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || {
  echo "FAIL: cmake --install failed" >&2
  exit 1
}

[[ -f "$prefix/$bindir/obturance" && -x "$prefix/$bindir/obturance" ]] ||
  fail "no executable $bindir/obturance"

# One line of a file, exactly.
has_line() {
  grep -qxF -- "$2" "$1" || fail "$(basename "$1") has no line '$2'"
}

desktop="$prefix/$datadir/applications/$id.desktop"
if [[ -f "$desktop" ]]; then
  has_line "$desktop" "[Desktop Entry]"
  has_line "$desktop" "Type=Application"
  has_line "$desktop" "Name=Obturance"
  has_line "$desktop" "Exec=obturance"
  has_line "$desktop" "StartupWMClass=obturance"
  has_line "$desktop" "Icon=$id"
  has_line "$desktop" "Categories=Education;Engineering;"
  grep -qE '^Comment=.*(é|è|à|ç)' "$desktop" || fail "the desktop entry has no French Comment"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1)
    [[ $? -eq 0 && -z "$out" ]] || fail "desktop-file-validate: $out"
  fi
else
  fail "no desktop entry $datadir/applications/$id.desktop"
fi

metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
if [[ -f "$metainfo" ]]; then
  for element in "<id>$id</id>" \
    "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "<metadata_license>FSFAP</metadata_license>" \
    "<project_license>LicenseRef-proprietary</project_license>" \
    "<content_rating type=\"oars-1.1\"/>"; do
    grep -qF -- "$element" "$metainfo" || fail "the metainfo has no $element"
  done
  grep -qE '<summary>.*(é|è|à|ç)' "$metainfo" || fail "the metainfo has no French summary"
  if command -v appstreamcli >/dev/null; then
    # The whole tree: the metainfo, and the desktop entry its launchable names.
    out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) ||
      fail "appstreamcli validate-tree: $out"
  fi
else
  fail "no metainfo $datadir/metainfo/$id.metainfo.xml"
fi

# A PNG's width and height, from its header.
png_size() {
  local bytes
  bytes=$(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
  read -r -a b <<<"$bytes"
  [[ ${#b[@]} -eq 24 && ${b[1]} -eq 80 && ${b[2]} -eq 78 && ${b[3]} -eq 71 ]] || return 1
  echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}
for n in "${icon_sizes[@]}"; do
  icon="$prefix/$datadir/icons/hicolor/${n}x${n}/apps/$id.png"
  if [[ ! -f "$icon" ]]; then
    fail "no ${n}x${n} icon $datadir/icons/hicolor/${n}x${n}/apps/$id.png"
  elif [[ "$(png_size "$icon")" != "${n}x${n}" ]]; then
    fail "the ${n}x${n} icon is not a ${n}x${n} PNG: $(png_size "$icon" || echo 'not a PNG')"
  fi
done

((failures == 0)) || exit 1
echo "installed and checked under $prefix"
