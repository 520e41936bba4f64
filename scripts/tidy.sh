#!/usr/bin/env bash
# tidy.sh [--all | REV]: runs clang-tidy-19 on the sources changed since REV (default HEAD, so the uncommitted
# change and new files), or on every source of src/ and tools/ with --all. A changed header is checked through
# the .cpp beside it. Tidy takes seconds a file, so the whole tree takes many minutes; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
db=build/release
[ -e "$db/compile_commands.json" ] || cmake --preset release >/dev/null

if [ "${1:-}" = --all ]; then
  files=$(find src tools -name '*.cpp' | sort)
else
  base=${1:-HEAD}
  changed=$({ git diff --name-only "$base" -- src tools; git ls-files --others --exclude-standard -- src tools; } | sort -u)
  files=$(for f in $changed; do
    case $f in
      *.cpp) [ -e "$f" ] && echo "$f" ;;
      *.h) [ -e "${f%.h}.cpp" ] && echo "${f%.h}.cpp" ;;
    esac
  done | sort -u)
fi
[ -n "$files" ] || { echo "tidy: nothing to check"; exit 0; }

# Generated sources (the content tables) must exist before tidy can read what includes them.
ninja -C "$db" -j4 >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "$files" | xargs -P 4 -n 1 clang-tidy-19 -p "$db" --quiet 2>/dev/null | tee "$log" || true
count=$(grep -cE '(warning|error):.*\[[a-z-]+(,[a-z-]+)*\]$' "$log" || true)
echo "tidy: $(echo "$files" | wc -l) files, $count findings"
[ "$count" = 0 ]
