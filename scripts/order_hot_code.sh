#!/usr/bin/env bash
# Writes scripts/hot_code.order: the functions of ours that the update of the busiest shop runs, most run first.
# The linker lays them side by side, so that the update's code takes few lines and pages of memory; between two
# frames the drawing pushes it out of the caches. Run it on a release build after the update changes much; a name
# that has gone is passed over, and a new function left out only lies where it would have lain anyway.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
out=$(mktemp)
trap 'rm -f "$out"' EXIT
STEPS=8 LP_NUM_THREADS=8 valgrind --tool=callgrind --demangle=no --collect-atstart=no \
  --toggle-collect='*MeasuredStep*' --callgrind-out-file="$out" \
  "$build/benchmarks" --benchmark_filter='UpdateOfTheFullStore/AfterADrawnFrame' >/dev/null 2>&1
callgrind_annotate --threshold=100 "$out" | grep -E '\[[^]]*/benchmarks\]$' | sed -E 's/.*:([^ :]+) \[.*/\1/' |
  grep -E '^_Z[A-Za-z0-9_.$]+$' >scripts/hot_code.order
wc -l scripts/hot_code.order
