#!/usr/bin/env bash
# Formats every source file; with --check, only fails when one would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs -P "$(nproc)" -n 40 clang-format-19 "${mode[@]}"
