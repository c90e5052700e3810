#!/usr/bin/env bash
# The core is built in floors: the main window at the bottom, then the check, the placement and the
# part choice, each on the main window alone; the program's composition (app/) on top of them all.
# A core file may include its own floor and the main window's, never a floor above or beside it,
# nor the Qt side. The Qt side (files ending in _view, _window or _qt) knows its own window's model and the user
# events it hands on, never the program above: it includes nothing from app/.
# Usage: layering_test.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: layering_test.sh SOURCE_DIR}" || exit 2
status=0
for floor in main_window check placement part_choice; do
  for file in "$floor"/*.h "$floor"/*.cpp; do
    view=false
    [[ "$file" =~ _(view|window|qt)\.(h|cpp)$ ]] && view=true
    while IFS= read -r line; do
      included=${line#*\"}
      included=${included%\"*}
      if $view; then
        [[ "$included" == app/* ]] || continue
      else
        case "$included" in
          main_window/*_view.h | main_window/*_window.h | main_window/*_qt.h) ;;
          main_window/* | "$floor"/*) continue ;;
        esac
      fi
      echo "$file includes $included" >&2
      status=1
    done < <(grep -E '^#include "' "$file")
  done
done
exit $status
