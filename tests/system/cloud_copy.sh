#!/usr/bin/env bash
# A shop that was saved to the account on one device is loaded on another, and goes on trading there.
set -euo pipefail
playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "{\"account\": {\"bucket\": \"$scratch/cloud\"}}" >"$scratch/settings.json"

# play DEVICE: plays standard input in that device's data folder, and prints what the cloud copy must carry.
play() {
  "$playtest" --strict --data-dir "$scratch/$1" --settings "$scratch/settings.json" - |
    grep -oE '"(cash|energy|xp|level|day|tutorialStep|served|racks|shelfItems)":[0-9.]+|"salePrices":\{[^}]*\}'
}

play first >"$scratch/saved" <<'SCRIPT'
stage level 2
bot days 1
stage stock
tap SettingsButton
tap ConnectButton
text-fits
tap SignInButton
touchable CloudSave 3
sees local-player
text-fits
tap CloudSave
untouchable CloudSave 1
touchable CloudSave 5
state
SCRIPT

play second >"$scratch/loaded" <<'SCRIPT'
bot start
tap TutorialNext
wait 3
tap TutorialNext
wait 3
tap SettingsButton
tap ConnectButton
tap SignInButton
touchable CloudLoad 3
tap CloudLoad
until ready == false
bot start
state
remember served
bot days 1
expect served > $served
SCRIPT

diff "$scratch/saved" "$scratch/loaded"
