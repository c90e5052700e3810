#!/usr/bin/env bash
# Installs the build into a fresh prefix and compares what a packager, a desktop, a software centre
# and a user get from it with the files of expected/, each as a whole:
# - tree.txt: every installed path with its mode, as `find -printf '%M %P'` lists them;
# - obturance.1.txt: the manual page as groff and man show it on a terminal of 80 columns, bold
#   text as <b>...</b> and italic (underlined) text as <i>...</i>;
# - the desktop entry and the metainfo, byte for byte.
# The version and its date, written once in the project, stand in the expected files as
# @PROJECT_VERSION@ and @OBTURANCE_RELEASE_DATE@, and are checked where the installed files carry
# them. The icons are the committed ones; the desktop and AppStream validators run too, and the
# installed program says its version without a display.
#
# Usage: install_test.sh CMAKE BUILD_DIR PREFIX VERSION RELEASE_DATE
set -uo pipefail
cmake=$1 build=$2 prefix=$3 version=$4 release_date=$5
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/expected assets=$here/../../assets
# Words are told apart, and pages shown, in UTF-8.
export LC_ALL=C.UTF-8

readonly id=org.obturance.Obturance program=obturance

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# same WHAT ACTUAL_FILE EXPECTED_FILE: a whole file, with a diff when it differs.
same() {
  local d
  d=$(diff -u --label "expected $1" --label "installed $1" "$3" "$2") || fail "$1 differs:"$'\n'"$d"
}
# The expected file with the project's version and date in place.
with_version() {
  sed -e "s/@PROJECT_VERSION@/$version/g" -e "s/@OBTURANCE_RELEASE_DATE@/$release_date/g" "$1"
}
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT

rm -rf "$prefix"
# Modes as a packager's build makes them.
umask 022
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || {
  echo "FAIL: cmake --install failed" >&2
  exit 1
}

# The whole tree: no file missing, none more, none with another mode.
(cd "$prefix" && find . -mindepth 1 -printf '%M %P\n' | sort -k2) >"$scratch/tree.txt"
same "installed tree (mode path)" "$scratch/tree.txt" "$expected/tree.txt"

# The program: without a run path, as a distribution's program in /usr/bin has none, and of the
# project's version.
installed=$prefix/bin/$program
if [[ -x "$installed" ]]; then
  runpath=$(readelf -d "$installed" | grep -E '\((RPATH|RUNPATH)\)')
  [[ -z "$runpath" ]] || fail "the installed program has a run path: $runpath"
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$installed" --version 2>&1)
  [[ "$said" == "Obturance $version" ]] ||
    fail "the installed program's --version says '$said', not 'Obturance $version'"
fi

# The desktop entry and the metainfo, whole, then as their validators read them.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f "$desktop" ]] && same "desktop entry" "$desktop" "$expected/$id.desktop"
if [[ -f "$metainfo" ]]; then
  with_version "$expected/$id.metainfo.xml" >"$scratch/metainfo.xml"
  same "metainfo" "$metainfo" "$scratch/metainfo.xml"
  release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  date=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")
  [[ "$release $date" == "$version $release_date" ]] ||
    fail "the metainfo's newest release is '$release $date', not '$version $release_date'"
fi
if [[ -f "$desktop" ]]; then
  out=$(desktop-file-validate "$desktop" 2>&1)
  [[ $? -eq 0 && -z "$out" ]] || fail "desktop-file-validate: $out"
fi
if [[ -f "$metainfo" ]]; then
  # The whole tree: the metainfo, and the desktop entry its launchable names. At the pedantic
  # level, only the note on the capitals of the id (the desktop's own naming) may be there.
  out=$(appstreamcli validate-tree --pedantic --no-net "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree: $out"
  notes=$(grep -E '^ *[EWIP]: ' <<<"$out" | grep -v 'cid-contains-uppercase-letter')
  [[ -z "$notes" ]] || fail "appstreamcli validate-tree --pedantic: $notes"
fi

# The manual page, as plain groff shows it (no preconv: the page must show its accents without
# it) and as man shows it, each the same text. Overstruck letters are bold, underlined ones
# italic; blank lines run together as a terminal's pager shows them; the footer's version and date
# stand as in the expected text, its spacing aside.
manual=$prefix/share/man/man1/$program.1
marks() {
  perl -CSD -pe '
    s{((?:([^\x08])\x08\2)+)}{ "<b>" . ($1 =~ s/([^\x08])\x08\1/$1/gr) . "</b>" }ge;
    s{((?:_\x08[^\x08])+)}{ "<i>" . ($1 =~ s/_\x08//gr) . "</i>" }ge;
    s{</(b|i)>( +)<\1>}{$2}g;' | cat -s | sed -e '1{/^$/d}' | sed -e '${/^$/d}' |
    sed -E -e "\$s/$version/@PROJECT_VERSION@/; \$s/$release_date/@OBTURANCE_RELEASE_DATE@/" \
      -e '$s/ +/ /g'
}
if [[ -f "$manual" ]]; then
  expect_th=".TH OBTURANCE 1 \"$release_date\" \"Obturance $version\" \"Manuel de l'utilisateur\""
  th=$(grep -m1 '^\.TH ' "$manual")
  [[ "$th" == "$expect_th" ]] || fail "the manual page's title line is '$th', not '$expect_th'"
  [[ "$(head -1 "$manual")" == '.\" -*- coding: UTF-8 -*-' ]] ||
    fail "the manual page does not begin with its coding line"
  # Its name line as man-db indexes it for apropos and whatis.
  name=$(lexgrog "$manual" | cut -d'"' -f2)
  [[ "$name" == "$program - concevoir l'étanchéité d'un alésage dans la paroi d'un carter" ]] ||
    fail "the manual page's name line (lexgrog) is '$name'"
  warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
  [[ -z "$warnings" ]] || fail "groff warns about the manual page: $warnings"
  groff -man -Tutf8 "$manual" 2>&1 | marks >"$scratch/groff.txt"
  same "manual page (groff -man -Tutf8)" "$scratch/groff.txt" "$expected/$program.1.txt"
  MANWIDTH=80 MAN_KEEP_FORMATTING=1 MANPAGER=cat PAGER=cat man -l "$manual" 2>&1 |
    marks >"$scratch/man.txt"
  same "manual page (man -l)" "$scratch/man.txt" "$expected/$program.1.txt"
fi

# The icons, as committed: at each size a PNG of that size, and the scalable one. From 48 pixels
# up they are drawn at their own size in true colour, not the 32-pixel one enlarged.
png_size() {
  local bytes
  bytes=$(od -An -v -tu1 -N24 "$1" | tr -s ' \n' ' ')
  read -r -a b <<<"$bytes"
  [[ ${#b[@]} -eq 24 && ${b[1]} -eq 80 && ${b[2]} -eq 78 && ${b[3]} -eq 71 ]] || return 1
  echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}
icons=$prefix/share/icons/hicolor
for n in 16 22 24 32 48 64 128 256; do
  icon=$icons/${n}x$n/apps/$id.png
  [[ -f "$icon" ]] || continue # the tree says which are missing
  cmp -s "$icon" "$assets/hicolor/${n}x$n/apps/$id.png" ||
    fail "the ${n}x$n icon is not the committed one"
  size=$(png_size "$icon") || size="not a PNG"
  [[ "$size" == "${n}x$n" ]] || fail "the ${n}x$n icon is $size"
  if ((n >= 48)); then
    colours=$(identify -format '%k' "$icon")
    ((colours > 16)) || fail "the ${n}x$n icon has $colours colours, not true colour"
    # Enlarged by any filter, with or without smoothing, the 32-pixel icon is not it: of the
    # pixels it draws on, more than a twentieth differ by more than a tenth.
    drawn=$(convert "$icon" -alpha extract -threshold 0 -format '%[fx:round(mean*w*h)]' info:)
    for filter in Point Triangle Catrom Lanczos Mitchell; do
      differ=$(convert "$icons/32x32/apps/$id.png" -filter "$filter" -resize "${n}x$n" png:- |
        compare -fuzz 10% -metric AE "$icon" - null: 2>&1)
      ((${differ%%.*} * 20 > drawn)) ||
        fail "the ${n}x$n icon is the 32-pixel one enlarged ($filter filter: $differ pixels" \
          "differ)"
    done
  fi
done
svg=$icons/scalable/apps/$id.svg
if [[ -f "$svg" ]]; then
  cmp -s "$svg" "$assets/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon is not the committed one"
  xmllint --noout "$svg" 2>/dev/null || fail "the scalable icon is not well-formed XML"
fi

((failures == 0)) || exit 1
echo "installed and checked under $prefix"
