#!/usr/bin/env bash
# Plays the shop that a Test build can start in, with every licence and room and some stock on the delivery bay, and
# keeps its saves as content/presets. Takes the build folder, and another folder to write to if that is not wanted.
set -euo pipefail
playtest=$(realpath "$1")/playtest
out=${2:-$(dirname "$0")/../content/presets}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# buy LIST LAST [FIRST]: those entries of a list on the Growth page.
buy() {
  echo "tap $1Tab"
  for n in $(seq "${3:-1}" "$2"); do echo "tap $1$n/Buy"; done
}

{
  printf '%s\n' "stage pref ABTestBlockInterstitials 1" "stage level 60" "tap ShopButton" "tap GrowthButton"
  buy License 16 2
  buy Expansion 8
  printf '%s\n' "tap ServicesButton" "tap StorageService/Buy" "tap CashCounterService/Buy" "tap GrowthButton"
  buy StorageExpansion 3
  buy CounterUpgrade 2
  echo "tap StoreClose"
  for item in Apple Orange Flour Sugar Bread Battery; do echo "stage delivery $item 2"; done
  echo "wait 5"
} | "$playtest" --strict --seed 1 --data-dir "$scratch" -

mkdir -p "$out"
cp "$scratch"/{shop,box}.dat "$out"
