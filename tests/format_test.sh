#!/usr/bin/env bash
# Every C++ source of the tree is laid out as .clang-format says; prints what differs.
# Usage: format_test.sh CLANG_FORMAT SOURCE_DIR
set -uo pipefail
clang_format=${1:?usage: format_test.sh CLANG_FORMAT SOURCE_DIR}
cd "${2:?usage: format_test.sh CLANG_FORMAT SOURCE_DIR}" || exit 2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
((${#files[@]} > 0)) || { echo "no C++ sources found" >&2; exit 2; }
existing=()
for f in "${files[@]}"; do [[ -f "$f" ]] && existing+=("$f"); done
"$clang_format" --dry-run -Werror "${existing[@]}" || {
  echo "Run \`make format\` to lay these files out." >&2
  exit 1
}
