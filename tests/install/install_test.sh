#!/usr/bin/env bash
# Installs the build into a fresh prefix and reads what a desktop, a software centre and a user
# get from it: the program, its desktop entry, its AppStream metainfo, its manual page and its
# icons at every theme size. Each key and element they rely on is compared with the value written
# here; the desktop and AppStream validators run too.
#
# Usage: install_test.sh CMAKE BUILD_DIR PREFIX BINDIR DATADIR MANDIR VERSION RELEASE_DATE
set -uo pipefail
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5 mandir=$6 version=$7 release_date=$8
# Words are told apart in UTF-8, accented letters included.
export LC_ALL=C.UTF-8

readonly id=org.obturance.Obturance program=obturance
readonly summary="Concevoir l'étanchéité d'un alésage"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect WHAT ACTUAL EXPECTED
expect() {
  [[ "$2" == "$3" ]] || fail "$1 is '$2' instead of '$3'"
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || {
  echo "FAIL: cmake --install failed" >&2
  exit 1
}

# The program, where the desktop entry and the metainfo send the desktop: without a run path,
# as a distribution's program in /usr/bin has none.
installed="$prefix/$bindir/$program"
if [[ -f "$installed" && -x "$installed" ]]; then
  runpath=$(readelf -d "$installed" | grep -E '\((RPATH|RUNPATH)\)')
  [[ -z "$runpath" ]] || fail "the installed program has a run path: $runpath"
else
  fail "no executable $bindir/$program"
fi

# The desktop entry: every key, and nothing else (no NoDisplay, no Hidden, no translation into
# another language). The comment is the French summary; the keywords are what a search in a
# launcher finds.
desktop="$prefix/$datadir/applications/$id.desktop"
if [[ -f "$desktop" ]]; then
  expected_entry=(
    "[Desktop Entry]"
    "Type=Application"
    "Name=Obturance"
    "Comment=Concevoir l'étanchéité d'un alésage dans la paroi d'un carter"
    "Keywords=étanchéité;joint torique;joint plat;joint à lèvre;alésage;bouchon;arbre;"
    "Exec=$program"
    "Icon=$id"
    "Terminal=false"
    "StartupWMClass=$program"
    "Categories=Education;Engineering;"
  )
  entry=$(grep -vE '^(#|$)' "$desktop" | sort)
  wanted=$(printf '%s\n' "${expected_entry[@]}" | sort)
  [[ "$entry" == "$wanted" ]] ||
    fail "the desktop entry differs from what it must say (< installed, > expected):"$'\n'"$(
      diff <(echo "$entry") <(echo "$wanted") | grep '^[<>]')"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1)
    [[ $? -eq 0 && -z "$out" ]] || fail "desktop-file-validate: $out"
  fi
else
  fail "no desktop entry $datadir/applications/$id.desktop"
fi

# The metainfo, element by element.
metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
xpath() {
  xmllint --xpath "$1" "$metainfo" 2>/dev/null
}
if [[ ! -f "$metainfo" ]]; then
  fail "no metainfo $datadir/metainfo/$id.metainfo.xml"
elif ! xmllint --noout "$metainfo" 2>/dev/null; then
  fail "the metainfo is not well-formed XML"
else
  expect "the component's type" "$(xpath 'string(/component/@type)')" desktop-application
  expect "<id>" "$(xpath 'string(/component/id)')" "$id"
  expect "<name>" "$(xpath 'string(/component/name)')" Obturance
  expect "<summary>" "$(xpath 'string(/component/summary)')" "$summary"
  expect "<metadata_license>" "$(xpath 'string(/component/metadata_license)')" FSFAP
  expect "<project_license>" "$(xpath 'string(/component/project_license)')" \
    LicenseRef-proprietary
  expect "the number of <launchable>" "$(xpath 'count(/component/launchable)')" 1
  launchable=$(xpath "string(/component/launchable[@type='desktop-id'])")
  expect "<launchable type=\"desktop-id\">" "$launchable" "$id.desktop"
  [[ -n "$launchable" && -f "$prefix/$datadir/applications/$launchable" ]] ||
    fail "<launchable> names '$launchable', which is not installed"
  expect "the number of <binary>" "$(xpath 'count(/component/provides/binary)')" 1
  binary=$(xpath 'string(/component/provides/binary)')
  expect "<binary>" "$binary" "$program"
  [[ -n "$binary" && -x "$prefix/$bindir/$binary" ]] ||
    fail "<binary> names '$binary', which is not an installed program"
  expect "the number of <lang>" "$(xpath 'count(/component/languages/lang)')" 1
  expect "<lang>" "$(xpath 'string(/component/languages/lang)')" fr
  expect "the number of elements translated (xml:lang)" "$(xpath 'count(//*[@xml:lang])')" 0
  expect "<content_rating type>" "$(xpath 'string(/component/content_rating/@type)')" oars-1.1
  expect "the newest release's version" \
    "$(xpath 'string(/component/releases/release[1]/@version)')" "$version"
  expect "the newest release's date" \
    "$(xpath 'string(/component/releases/release[1]/@date)')" "$release_date"
  # Every paragraph of the description is in French, none in English.
  paragraphs=$(xpath 'count(/component/description/p)')
  ((paragraphs > 0)) || fail "the metainfo has no description paragraph"
  english='the|and|of|is|are|to|with|for|from|which|this|that|it|its|you|your|by'
  french='le|la|les|des|du|un|une|et|est|dans|pour|sur|qui|on'
  for ((i = 1; i <= paragraphs; i++)); do
    p=$(xpath "normalize-space(/component/description/p[$i])")
    if grep -qiwE "$english" <<<"$p" || ! grep -qiwE "$french" <<<"$p"; then
      fail "description paragraph $i is not in French: $p"
    fi
  done
  if command -v appstreamcli >/dev/null; then
    # The whole tree: the metainfo, and the desktop entry its launchable names. At the pedantic
    # level, only the note on the capitals of the id (the desktop's own naming) may be there.
    out=$(appstreamcli validate-tree --pedantic --no-net "$prefix" 2>&1) ||
      fail "appstreamcli validate-tree: $out"
    notes=$(grep -E '^ *[EWIP]: ' <<<"$out" | grep -v 'cid-contains-uppercase-letter')
    [[ -z "$notes" ]] || fail "appstreamcli validate-tree --pedantic: $notes"
  fi
fi

# The manual page, in French: its name line, its version and date, and no warning from groff.
manual="$prefix/$mandir/man1/$program.1"
if [[ -f "$manual" ]]; then
  expect "the manual page's title line" "$(grep -m1 '^\.TH ' "$manual")" \
    ".TH OBTURANCE 1 \"$release_date\" \"Obturance $version\" \"Manuel de l'utilisateur\""
  if command -v lexgrog >/dev/null; then
    expect "the manual page's name line (lexgrog)" "$(lexgrog "$manual" | cut -d'"' -f2)" \
      "$program - concevoir l'étanchéité d'un alésage dans la paroi d'un carter"
  fi
  if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
    [[ -z "$warnings" ]] || fail "groff warns about the manual page: $warnings"
    text=$(groff -man -Tutf8 -P-cbou "$manual" 2>/dev/null)
    for heading in NOM SYNOPSIS DESCRIPTION; do
      grep -qx "$heading" <<<"$text" || fail "the manual page has no section $heading"
    done
  fi
else
  fail "no manual page $mandir/man1/$program.1"
fi

# The icons: a PNG of its size at each theme size. From 48 pixels up they are drawn at their own
# size in true colour, not the 32-pixel window icon enlarged.
png_size() {
  local bytes
  bytes=$(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
  read -r -a b <<<"$bytes"
  [[ ${#b[@]} -eq 24 && ${b[1]} -eq 80 && ${b[2]} -eq 78 && ${b[3]} -eq 71 ]] || return 1
  echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}
icon_path() {
  echo "$prefix/$datadir/icons/hicolor/$1x$1/apps/$id.png"
}
for n in 16 22 24 32 48 64 128 256; do
  icon=$(icon_path "$n")
  if [[ ! -f "$icon" ]]; then
    fail "no ${n}x${n} icon $datadir/icons/hicolor/${n}x${n}/apps/$id.png"
  elif [[ "$(png_size "$icon")" != "${n}x${n}" ]]; then
    fail "the ${n}x${n} icon is not a ${n}x${n} PNG: $(png_size "$icon" || echo 'not a PNG')"
  elif ((n >= 48)) && command -v compare >/dev/null && [[ -f "$(icon_path 32)" ]]; then
    colours=$(identify -format '%k' "$icon")
    ((colours > 16)) || fail "the ${n}x${n} icon has $colours colours, not true colour"
    # Enlarged by any filter, with or without smoothing, the 32-pixel icon is not it: of the
    # pixels it draws on, more than a twentieth differ by more than a tenth.
    drawn=$(convert "$icon" -alpha extract -threshold 0 -format '%[fx:round(mean*w*h)]' info:)
    for filter in Point Triangle Catrom Lanczos Mitchell; do
      differ=$(convert "$(icon_path 32)" -filter "$filter" -resize "${n}x${n}" png:- |
        compare -fuzz 10% -metric AE "$icon" - null: 2>&1)
      ((${differ%%.*} * 20 > drawn)) ||
        fail "the ${n}x${n} icon is the 32-pixel one enlarged ($filter filter: $differ" \
          "pixels differ)"
    done
  fi
done

((failures == 0)) || exit 1
echo "installed and checked under $prefix"
