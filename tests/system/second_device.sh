#!/usr/bin/env bash
# A level-5 shop saved to the account on one device. A new device signs in to the same account and plays on: the
# account keeps its level-5 game whatever the new device uploads by itself, and Load brings that game in whole.
set -euo pipefail
playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "{\"account\": {\"bucket\": \"$scratch/cloud\"}}" >"$scratch/settings.json"
prefs=$scratch/cloud/users/local-player/prefs.json

# play DEVICE: plays standard input in that device's data folder, and prints the progress that it last saw.
play() {
  "$playtest" --strict --data-dir "$scratch/$1" --settings "$scratch/settings.json" - |
    grep -oE '"(cash|energy|xp|level|day|racks|shelfItems)":[0-9.]+' | tail -7
}
# The progress that the account holds.
account() { grep -oE '"User(XP|Level)":[0-9]+' "$prefs" | tr '\n' ' '; }

play first >"$scratch/saved" <<'SCRIPT'
stage level 5
stage stock
wait 16
tap SettingsButton
tap ConnectButton
tap SignInButton
touchable CloudSave 3
tap CloudSave
untouchable CloudSave 1
touchable CloudSave 5
state
SCRIPT
saved=$(account)

play second >/dev/null <<'SCRIPT'
bot tutorial 3
tap SettingsButton
tap ConnectButton
tap SignInButton
touchable CloudSave 3
wait 1
sees Load brings it in
text-fits
shot second_device_notice.png
tap AccountClose
bot tutorial 6
restart
until ready == true
wait 20
state
SCRIPT
[ "$(account)" = "$saved" ] || { echo "the account went from $saved to $(account)"; exit 1; }

play second >"$scratch/loaded" <<'SCRIPT'
until ready == true
wait 2
tap SettingsButton
tap ConnectButton
touchable CloudLoad 3
sees Load brings it in
tap CloudLoad
until ready == false
bot start
expect level == 5
state
SCRIPT
diff "$scratch/saved" "$scratch/loaded"
echo "second device: the account kept $saved, and Load brought in $(tr "\n" " " <"$scratch/loaded")"
