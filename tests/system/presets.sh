#!/usr/bin/env bash
# A Test build starts in the preset shop when asked to, and only once. A Production build never does.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed 's/"loadData": false/"loadData": true/' "$1/content/settings.dev.json" >"$scratch/test.json"
sed 's/"Test"/"Production"/' "$scratch/test.json" >"$scratch/production.json"

"$1/playtest" --strict --settings "$scratch/test.json" - <<'SCRIPT'
bot start
expect tutorialStep == 21
expect cash == 1000000
until level == 50
expect boxes.count >= 10
bot clear-pop-ups
goto ShopSection8
stage delivery Apple
wait 2
remember boxes boxes.count
restart
bot start
expect boxes.count == $boxes
SCRIPT

"$1/playtest" --strict --settings "$scratch/production.json" - <<'SCRIPT'
bot start
expect tutorialStep == 0
expect cash == 40
expect boxes.count < 10
SCRIPT
