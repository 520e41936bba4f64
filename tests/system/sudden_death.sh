#!/usr/bin/env bash
# The game is killed at random moments of a life spent trading and saving. Each next start must find the same shop.
# sudden_death.sh BUILD_DIR [KILLS]
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
playtest=("$1/playtest" --data-dir "$data/saves")

# Sets `racks` and `level`, and fails unless the shop is whole.
inspect() {
  local state
  state=$(printf '%s\n' 'bot start' "expect racks >= ${racks:-40}" "expect level >= ${level:-2}" \
    'expect shelfItems > 1000' 'expect salePrices.count > 10' 'expect cash > 1000' state |
    "${playtest[@]}" --strict -) || return 1
  racks=$(grep -oP '"racks":\K\d+' <<<"$state")
  level=$(grep -oP '"level":\K\d+' <<<"$state")
  ! compgen -G "$data/saves/*.unreadable"
}

"${playtest[@]}" - <<<'stage full-store'
inspect
mkfifo "$data/said"
for kill in $(seq "${2:-4}"); do
  { printf 'state\nbot start\nstate\n'; yes $'wait 0.3\npause\nresume' || true; } |
    "${playtest[@]}" --seed "$kill" --free-threads - >"$data/said" &
  game=$!
  # Every fourth kill falls in the start-up.
  {
    read -r
    ((kill % 4 == 0)) || read -r
    sleep "$(printf '0.%03d' $((RANDOM % 400)))"
    kill -KILL $game
  } <"$data/said"
  wait 2>/dev/null || true
  inspect || { echo "The shop did not survive kill $kill."; exit 1; }
done
